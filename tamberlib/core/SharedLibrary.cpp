// The shared library libtamberlib.so: the objects of tamberlib_core, linked whole, with the real
// hidapi. Only the functions declared with TL_EXPORT leave the library.
