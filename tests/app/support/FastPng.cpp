// The tests write hundreds of full-window screenshots, and with libpng's defaults (zlib's level 6,
// every row tried with each of the five filters) writing a 1920 x 1080 picture costs more processor
// time than drawing it. Every PNG a test process writes through Qt is deflated at zlib's fastest
// level with one filter (each row less the row above): the same pixels, files about two thirds
// larger, in a fifth of the time. Linked into every program test as an object, as the graphics
// driver's hold is.

#include <dlfcn.h>
#include <png.h>

extern "C" void png_set_write_fn(png_structrp png, png_voidp io, png_rw_ptr write, png_flush_ptr flush)
{
    using Real = void (*)(png_structrp, png_voidp, png_rw_ptr, png_flush_ptr);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "png_set_write_fn"));
    real(png, io, write, flush);
    if (write != nullptr) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
}
