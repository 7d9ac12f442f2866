#pragma once
// Hosting of embedded controls. This platform embeds no foreign controls in its windows, so
// enabling their hosting is accepted and changes nothing; programs that call it at start-up
// run unchanged.

inline void AfxEnableControlContainer() {}
