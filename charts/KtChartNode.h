#pragma once
// The chart item's scene-graph node: one image node showing the last rendering as a texture.

#include <QRectF>
#include <QSGRootNode>
#include <QSize>

class QImage;
class QOpenGLContext;
class QQuickWindow;
class QSGImageNode;
class QSGTexture;

class KtChartNode : public QSGRootNode {
public:
    explicit KtChartNode(QQuickWindow* window);
    ~KtChartNode() override;

    // Puts image on the image node's texture. On OpenGL the node keeps one texture of its own while
    // the image's size stays the same and refills it in place, so a frame neither allocates a texture
    // nor copies or converts the image; elsewhere each image becomes a new texture made by the window.
    // Returns the new texture the image node must be given, or null when the texture it already
    // shows now holds the image.
    QSGTexture* takeImage(const QImage& image);

    QRectF rect;
    QQuickWindow* const window;
    QSGImageNode* imageNode = nullptr;

private:
    void refillOwnTexture(const QImage& image);
    QSGTexture* makeOwnTexture(const QImage& image);
    void dropOwnTexture();

    // The texture of our own: its name in glContext, its pixel size, and the wrapper the image node
    // shows (owned by the image node). Zero and null while the node has none.
    unsigned int m_glTexture = 0;
    QSize m_glSize;
    QOpenGLContext* m_glContext = nullptr;
    QSGTexture* m_shown = nullptr;
};
