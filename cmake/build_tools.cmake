# The tools that make a build faster without changing what it builds: a compiler cache when one is
# installed, and a faster linker when the compiler can use one. Included before any target exists,
# so that every target of every variant (plain, sanitizers, ThreadSanitizer, fuzz) gets them.

# ccache, unless the configuration names another launcher. The settings travel with each call
# (ccache reads them from the environment), so that a machine's own ccache.conf needs nothing:
#   pch_defines,time_macros     lets a translation unit that uses a precompiled header hit;
#   include_file_mtime/ctime    lets it hit although the precompiled header was made a moment ago;
#   base_dir, no hash_dir       lets two checkouts in different folders share the cache.
option(KESTRUNE_CCACHE "Compile through ccache when it is installed" ON)
if(KESTRUNE_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$"))
  find_program(KESTRUNE_CCACHE_PROGRAM ccache)
  if(KESTRUNE_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KESTRUNE_CCACHE_PROGRAM})
  endif()
endif()

# lld when the compiler can use it (the default linker otherwise): it links the test programs,
# with their debug information and sanitizer run-times, in about a third of the default one's time.
option(KESTRUNE_FAST_LINKER "Link with lld when the compiler can" ON)
if(KESTRUNE_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld KESTRUNE_HAVE_LLD)
  if(KESTRUNE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# With clang, a precompiled header records its time of making unless told not to, and ccache
# cannot hand out such a header again.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
