# The web layer's HTTP engine runs on libevent (event loop, HTTP, TLS buffer events, pthread
# locks). The library target does not exist yet when this file is read, so the dependency is
# gathered in an interface target that tamberlib/CMakeLists.txt links.
pkg_check_modules(LIBEVENT REQUIRED IMPORTED_TARGET libevent libevent_openssl libevent_pthreads)
add_library(kettara_libevent INTERFACE)
target_link_libraries(kettara_libevent INTERFACE PkgConfig::LIBEVENT OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
