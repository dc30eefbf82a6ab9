#include "KtChartNode.h"

KtChartNode::KtChartNode(QQuickWindow* window)
    : window(window)
{
}

KtChartNode::~KtChartNode() = default;
