// Preloaded into the program by a start test: just before the program's first OpenGL buffer swap
// it reads the frame from the back buffer and writes it to the file named by
// KETTARA_FIRST_FRAME_FILE as a binary PPM (bottom row last), then to "<file>.done" a mark that
// the picture is whole. Raster windows (the splash) do not swap and are not caught.

#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int caught = 0;

static void capture(void)
{
    const char *path = getenv("KETTARA_FIRST_FRAME_FILE");
    if (!path || !*path)
        return;
    GLint viewport[4] = { 0, 0, 0, 0 };
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    if (width <= 0 || height <= 0)
        return;
    unsigned char *pixels = malloc((size_t)width * (size_t)height * 3);
    if (!pixels)
        return;
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    FILE *file = fopen(path, "wb");
    if (file) {
        fprintf(file, "P6\n%d %d\n255\n", width, height);
        for (int y = height - 1; y >= 0; --y)
            fwrite(pixels + (size_t)y * (size_t)width * 3, 1, (size_t)width * 3, file);
        fclose(file);
        char done[4096];
        snprintf(done, sizeof done, "%s.done", path);
        FILE *mark = fopen(done, "wb");
        if (mark)
            fclose(mark);
    }
    free(pixels);
}

void glXSwapBuffers(Display *display, GLXDrawable drawable)
{
    static void (*real)(Display *, GLXDrawable) = 0;
    if (!real)
        real = (void (*)(Display *, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (!__atomic_exchange_n(&caught, 1, __ATOMIC_SEQ_CST))
        capture();
    real(display, drawable);
}
