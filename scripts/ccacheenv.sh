# Sourced from the top of the tree by the build scripts: ccache hits across
# clones of the tree (paths relative to it) and with the precompiled headers.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
