#include "KtChartNode.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QtQuick/qsgtexture_platform.h>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

constexpr auto kTextureOptions = QQuickWindow::CreateTextureOptions(
    QQuickWindow::TextureHasAlphaChannel | QQuickWindow::TextureOwnsGLTexture);

// The premultiplied 32-bit image is B, G, R, A in memory on a little-endian machine: desktop OpenGL
// takes those bytes as they are with GL_BGRA. OpenGL ES and padded rows go the window's way.
bool uploadsAsIs(const QImage& image, const QOpenGLContext* context)
{
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN && image.format() == QImage::Format_ARGB32_Premultiplied
        && image.bytesPerLine() == image.width() * 4 && context != nullptr && !context->isOpenGLES();
}

// Rows follow each other without padding; the scene graph's own uploads set what they need.
void setTightRows(QOpenGLFunctions* gl)
{
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

KtChartNode::KtChartNode(QQuickWindow* window)
    : window(window)
{
}

KtChartNode::~KtChartNode()
{
    dropOwnTexture();
}

QSGTexture* KtChartNode::takeImage(const QImage& image)
{
    QOpenGLContext* context = nullptr;
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
        context = QOpenGLContext::currentContext();
    if (!uploadsAsIs(image, context)) {
        dropOwnTexture();
        return window->createTextureFromImage(image, kTextureOptions);
    }
    if (context == m_glContext && image.size() == m_glSize && m_shown != nullptr && imageNode != nullptr
        && imageNode->texture() == m_shown) {
        refillOwnTexture(image);
        return nullptr;
    }
    return makeOwnTexture(image);
}

void KtChartNode::refillOwnTexture(const QImage& image)
{
    QOpenGLFunctions* gl = m_glContext->functions();
    GLint bound = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl->glBindTexture(GL_TEXTURE_2D, m_glTexture);
    setTightRows(gl);
    gl->glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_BGRA, GL_UNSIGNED_BYTE, image.constBits());
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

QSGTexture* KtChartNode::makeOwnTexture(const QImage& image)
{
    dropOwnTexture();
    m_glContext = QOpenGLContext::currentContext();
    QOpenGLFunctions* gl = m_glContext->functions();
    GLint bound = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    gl->glGenTextures(1, &name);
    gl->glBindTexture(GL_TEXTURE_2D, name);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setTightRows(gl);
    // Unsized: the driver then picks a storage matching the BGRA bytes, and refills are plain copies
    // (Mesa keeps GL_RGBA8 as RGBA and swizzles every pixel of every upload).
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
        image.constBits());
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    m_glTexture = name;
    m_glSize = image.size();
    // The wrapper leaves the texture to us: it goes with this node or with the next size.
    m_shown = QNativeInterface::QSGOpenGLTexture::fromNative(
        name, window, m_glSize, QQuickWindow::TextureHasAlphaChannel);
    return m_shown;
}

void KtChartNode::dropOwnTexture()
{
    if (m_glTexture != 0 && m_glContext != nullptr && QOpenGLContext::currentContext() == m_glContext)
        m_glContext->functions()->glDeleteTextures(1, &m_glTexture);
    m_glTexture = 0;
    m_glSize = QSize();
    m_glContext = nullptr;
    m_shown = nullptr;
}
