#pragma once
// The chart item's scene-graph node: one image node showing the last rendering as a texture.

#include <QRectF>
#include <QSGRootNode>

class QQuickWindow;
class QSGImageNode;

class KtChartNode : public QSGRootNode {
public:
    explicit KtChartNode(QQuickWindow* window);
    ~KtChartNode() override;

    QRectF rect;
    QQuickWindow* const window;
    QSGImageNode* imageNode = nullptr;
};
