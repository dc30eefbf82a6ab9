// Preloaded into a program under a start-up benchmark: at the program's first OpenGL buffer swap
// it writes one byte to the file descriptor named by KETTARA_FIRST_FRAME_FD, so that the benchmark
// sees the first frame on screen. Raster windows (a splash screen) do not swap and are not counted.
// With KETTARA_EVERY_FRAME_FD it also writes one byte there at every swap, so that a benchmark
// sees when the program draws.

#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

static int reported = 0;

void glXSwapBuffers(Display *display, GLXDrawable drawable)
{
    static void (*real)(Display *, GLXDrawable) = 0;
    if (!real)
        real = (void (*)(Display *, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    static int every = -2;
    if (every == -2) {
        const char *fd = getenv("KETTARA_EVERY_FRAME_FD");
        every = fd && *fd ? atoi(fd) : -1;
    }
    if (every >= 0) {
        const char byte = 'f';
        if (write(every, &byte, 1) < 0) {
            // the benchmark is gone; nothing to tell
        }
    }
    if (!__atomic_exchange_n(&reported, 1, __ATOMIC_SEQ_CST)) {
        const char *fd = getenv("KETTARA_FIRST_FRAME_FD");
        if (fd && *fd) {
            const char byte = 'f';
            if (write(atoi(fd), &byte, 1) < 0) {
                // the benchmark is gone; nothing to tell
            }
        }
    }
}
