/*
 * Keeps the graphics items of one axis in step with the axis object, whose change signals drive
 * the handlers here. Handlers for pure looks act on the items directly, while those that affect
 * the room needed also call requestRelayout(), which has the presenter lay the chart out later. A
 * range change is the exception: it rebuilds the ticks and, if the size hint moved, runs the
 * layout at once. Groups and title are siblings of the element, so each is shown, hidden and
 * deleted explicitly, and the group pointers can become null during teardown.
 */
#include "KtChartAxisElement.h"

#include "KtAxis.h"
#include "KtCartesianChartLayout.h"
#include "KtChartPresenter.h"

#include <QGraphicsItemGroup>
#include <QTextDocument>

// A group of the element's items. The groups are siblings of the element, so the scene may delete
// one before the element when the chart goes: the group then tells the element it is gone.
class KtAxisPartGroup : public QGraphicsItemGroup {
public:
    KtAxisPartGroup(KtChartAxisElement* element, QGraphicsItem* parent)
        : QGraphicsItemGroup(parent)
        , m_element(element)
    {
    }
    ~KtAxisPartGroup() override
    {
        if (m_element != nullptr)
            m_element->forgetGroup(this);
    }
    // Cleared by the element before it deletes the group itself, which keeps the group from
    // calling back.
    KtChartAxisElement* m_element;
};

KtChartAxisElement::KtChartAxisElement(KtAxis* axis, QGraphicsItem* parent)
    : KtChartElement(parent)
    , QGraphicsLayoutItem(nullptr, false)
    , m_axis(axis)
    , m_axisRect(0, 0, 0, 0)
{
    // Being siblings, the parts do not follow the element's own visibility, and their z values
    // compare directly with each other.
    QGraphicsItem* const siblingParent = parentItem();
    m_grid = new KtAxisPartGroup(this, siblingParent);
    m_arrow = new KtAxisPartGroup(this, siblingParent);
    m_minorGrid = new KtAxisPartGroup(this, siblingParent);
    m_minorArrow = new KtAxisPartGroup(this, siblingParent);
    m_shades = new KtAxisPartGroup(this, siblingParent);
    m_labelsGroup = new KtAxisPartGroup(this, siblingParent);
    m_title = new QGraphicsTextItem(siblingParent);

    // Shades lie lowest at 1, grid lines and title above them at 2, axis lines and labels on top
    // at 3.
    m_arrow->setZValue(3);
    m_minorArrow->setZValue(3);
    m_labelsGroup->setZValue(3);
    m_grid->setZValue(2);
    m_minorGrid->setZValue(2);
    m_title->setZValue(2);
    m_shades->setZValue(1);
    // A press on the axis line reaches the line item itself.
    m_arrow->setHandlesChildEvents(false);
    m_minorArrow->setHandlesChildEvents(false);
    // Qt's default document margin is larger and would make the title claim room beyond its text.
    m_title->document()->setDocumentMargin(0.5);

    m_labelsAlignment = axis->labelsAlignment();
    m_extendedGrid = axis->extendedGrid();
    // The signals report only later changes, so the present state is applied by a direct call.
    handleVisibleChanged(axis->isVisible());

    using E = KtChartAxisElement;
    connect(axis, &KtAxis::visibleChanged, this, &E::handleVisibleChanged);
    connect(axis, &KtAxis::lineVisibleChanged, this, &E::handleArrowVisibleChanged);
    connect(axis, &KtAxis::gridVisibleChanged, this, &E::handleGridVisibleChanged);
    connect(axis, &KtAxis::labelsVisibleChanged, this, &E::handleLabelsVisibleChanged);
    connect(axis, &KtAxis::shadesVisibleChanged, this, &E::handleShadesVisibleChanged);
    connect(axis, &KtAxis::labelsAngleChanged, this, &E::handleLabelsAngleChanged);
    connect(axis, &KtAxis::linePenChanged, this, &E::handleArrowPenChanged);
    connect(axis, &KtAxis::labelsBrushChanged, this, &E::handleLabelsBrushChanged);
    connect(axis, &KtAxis::labelsFontChanged, this, &E::handleLabelsFontChanged);
    connect(axis, &KtAxis::labelsAlignmentChanged, this, &E::handleLabelsAlignmentChanged);
    connect(axis, &KtAxis::gridLinePenChanged, this, &E::handleGridPenChanged);
    connect(axis, &KtAxis::extendedGridChanged, this, &E::handleExtendedGridChanged);
    connect(axis, &KtAxis::shadesPenChanged, this, &E::handleShadesPenChanged);
    connect(axis, &KtAxis::shadesBrushChanged, this, &E::handleShadesBrushChanged);
    connect(axis, &KtAxis::titleTextChanged, this, &E::handleTitleTextChanged);
    connect(axis, &KtAxis::titleFontChanged, this, &E::handleTitleFontChanged);
    connect(axis, &KtAxis::titleBrushChanged, this, &E::handleTitleBrushChanged);
    connect(axis, &KtAxis::titleVisibleChanged, this, &E::handleTitleVisibleChanged);
    connect(axis, &KtAxis::rangeChanged, this, &E::handleRangeChanged);
    // The line's visibility and pen signals each serve two handlers, one for the major and one for
    // the minor arrow group.
    connect(axis, &KtAxis::lineVisibleChanged, this, &E::handleMinorArrowVisibleChanged);
    connect(axis, &KtAxis::linePenChanged, this, &E::handleMinorArrowPenChanged);
    connect(axis, &KtAxis::minorGridVisibleChanged, this, &E::handleMinorGridVisibleChanged);
    connect(axis, &KtAxis::minorGridLinePenChanged, this, &E::handleMinorGridPenChanged);
    connect(axis, &KtAxis::gridLineColorChanged, this, &E::handleGridLineColorChanged);
    connect(axis, &KtAxis::minorGridLineColorChanged, this, &E::handleMinorGridLineColorChanged);

    // Spares the scene from calling paint(), which is empty here and matches the empty bounding
    // rectangle.
    setFlag(QGraphicsItem::ItemHasNoContents);
}

KtChartAxisElement::~KtChartAxisElement()
{
    delete m_title.data();
    for (QGraphicsItemGroup* group : { m_labelsGroup, m_shades, m_minorArrow, m_minorGrid, m_arrow, m_grid }) {
        if (group == nullptr)
            continue;
        // Without this the group's destructor would call forgetGroup() on an element that is
        // itself being destroyed.
        static_cast<KtAxisPartGroup*>(group)->m_element = nullptr;
        delete group;
    }
}

// Called from the group's destructor, so the pointer is only compared and not used. Nulling the
// member is what the null tests in the handlers rely on.
void KtChartAxisElement::forgetGroup(QGraphicsItemGroup* group)
{
    for (QGraphicsItemGroup** slot : { &m_grid, &m_arrow, &m_minorGrid, &m_minorArrow, &m_shades, &m_labelsGroup })
        if (*slot == group)
            *slot = nullptr;
}

QList<QGraphicsItemGroup*> KtChartAxisElement::groups() const
{
    QList<QGraphicsItemGroup*> all;
    for (QGraphicsItemGroup* group : { m_grid, m_arrow, m_minorGrid, m_minorArrow, m_shades, m_labelsGroup })
        if (group != nullptr)
            all.append(group);
    return all;
}

QRectF KtChartAxisElement::boundingRect() const
{
    return QRectF(0, 0, 0, 0);
}

void KtChartAxisElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }

// Leaves the axis settings untouched; handleVisibleChanged() can restore each part from them.
void KtChartAxisElement::hideParts()
{
    for (QGraphicsItemGroup* group : groups())
        group->setVisible(false);
    if (m_title)
        m_title->setVisible(false);
}

// Stale size hints are dropped first, so that the coming layout pass asks for new ones. Without a
// presenter only the hints are reset.
void KtChartAxisElement::requestRelayout()
{
    resetSizeHints();
    if (m_presenter != nullptr)
        m_presenter->invalidateLayout();
}

bool KtChartAxisElement::refreshSizeHints()
{
    // effectiveSizeHint() returns the cached value and sizeHint() computes a new one, so a
    // difference means the cache is out of date. Only then are the hints reset and true returned.
    if (effectiveSizeHint(Qt::PreferredSize) == sizeHint(Qt::PreferredSize))
        return false;
    resetSizeHints();
    return true;
}

// A part is shown only if both the axis and the part's own setting allow it: on a visible axis
// with its grid switched off, the grid stays hidden. Hiding the axis also needs a layout, because
// its room is freed for the plot.
void KtChartAxisElement::handleVisibleChanged(bool visible)
{
    setVisible(visible);
    const auto show = [visible](QGraphicsItem* item, bool own) {
        if (item != nullptr)
            item->setVisible(visible && own);
    };
    show(m_grid, m_axis->isGridLineVisible());
    show(m_arrow, m_axis->isLineVisible());
    show(m_minorGrid, m_axis->isMinorGridLineVisible());
    show(m_minorArrow, m_axis->isLineVisible());
    show(m_shades, m_axis->shadesVisible());
    show(m_labelsGroup, m_axis->labelsVisible());
    show(m_title.data(), m_axis->isTitleVisible());
    if (m_presenter == nullptr)
        return;
    if (visible)
        refreshSizeHints();
    m_presenter->invalidateLayout();
}

void KtChartAxisElement::handleArrowVisibleChanged(bool visible)
{
    if (m_arrow != nullptr)
        m_arrow->setVisible(visible);
}

void KtChartAxisElement::handleMinorArrowVisibleChanged(bool visible)
{
    if (m_minorArrow != nullptr)
        m_minorArrow->setVisible(visible);
}

void KtChartAxisElement::handleGridVisibleChanged(bool visible)
{
    if (m_grid != nullptr)
        m_grid->setVisible(visible);
}

void KtChartAxisElement::handleMinorGridVisibleChanged(bool visible)
{
    if (m_minorGrid != nullptr)
        m_minorGrid->setVisible(visible);
}

void KtChartAxisElement::handleShadesVisibleChanged(bool visible)
{
    if (m_shades != nullptr)
        m_shades->setVisible(visible);
}

void KtChartAxisElement::handleLabelsVisibleChanged(bool visible)
{
    // Labels take up room beside the plot, so unlike grid, lines and shades they need a new layout
    // when switched.
    requestRelayout();
    if (m_labelsGroup != nullptr)
        m_labelsGroup->setVisible(visible);
}

void KtChartAxisElement::handleTitleVisibleChanged(bool visible)
{
    requestRelayout();
    if (m_title)
        m_title->setVisible(visible);
}

void KtChartAxisElement::handleLabelsAngleChanged(int angle)
{
    if (m_labelsGroup != nullptr)
        for (QGraphicsItem* item : m_labelsGroup->childItems())
            item->setRotation(angle);
    // Turned text covers a different box, so the room for the labels must be measured again.
    requestRelayout();
}

void KtChartAxisElement::handleLabelsBrushChanged(const QBrush& brush)
{
    // The cast is unchecked, so the labels group may hold nothing but QGraphicsTextItem objects.
    // Only the brush's color is used, and the size stays the same, so no layout follows.
    if (m_labelsGroup != nullptr)
        for (QGraphicsItem* item : m_labelsGroup->childItems())
            static_cast<QGraphicsTextItem*>(item)->setDefaultTextColor(brush.color());
}

void KtChartAxisElement::handleLabelsFontChanged(const QFont& font)
{
    if (m_labelsGroup != nullptr)
        for (QGraphicsItem* item : m_labelsGroup->childItems())
            static_cast<QGraphicsTextItem*>(item)->setFont(font);
    requestRelayout();
}

void KtChartAxisElement::handleLabelsAlignmentChanged(Qt::Alignment alignment)
{
    // Returning on an equal value saves a needless layout pass.
    if (alignment == m_labelsAlignment)
        return;
    m_labelsAlignment = alignment;
    requestRelayout();
}

void KtChartAxisElement::handleExtendedGridChanged(bool extended)
{
    if (extended == m_extendedGrid)
        return;
    m_extendedGrid = extended;
    requestRelayout();
}

void KtChartAxisElement::handleLabelsPositionChanged()
{
    requestRelayout();
}

void KtChartAxisElement::handleTitleTextChanged(const QString& title)
{
    requestRelayout();
    // A text on a shown title waits for the layout pass, which also shortens it to fit.
    if (m_title && (title.isEmpty() || !m_title->isVisible()))
        m_title->setHtml(title);
}

void KtChartAxisElement::handleTitleFontChanged(const QFont& font)
{
    if (!m_title || m_title->font() == font)
        return;
    m_title->setFont(font);
    requestRelayout();
}

void KtChartAxisElement::handleTitleBrushChanged(const QBrush& brush)
{
    if (m_title)
        m_title->setDefaultTextColor(brush.color());
}

// A degenerate axis keeps its present ticks. Otherwise the tick items are brought up to date
// before the size hints are compared, as the hint depends on the labels.
void KtChartAxisElement::handleRangeChanged(qreal, qreal)
{
    if (isDegenerate())
        return;
    syncTickItems(tickPositions());
    if (!refreshSizeHints())
        return;
    // The new labels need another size: lay the chart out now, not on a later turn.
    if (m_presenter != nullptr && m_presenter->layout() != nullptr)
        m_presenter->layout()->setGeometry(m_presenter->layout()->geometry());
}

// Measures the labels as rotated by the angle and records the largest box and those of the first
// and last label. Width and height grow separately: boxes of 10 x 9, 30 x 8 and 20 x 6 give a
// largest of 30 x 9, a first of 10 x 9 and a last of 20 x 6. A single label is both first and
// last; an empty list returns the extent as it was constructed.
KtChartAxisElement::LabelExtent KtChartAxisElement::measureLabels(
    const QStringList& labels, const QFont& font, qreal angle)
{
    LabelExtent extent;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QSizeF size = KtChartPresenter::textBoundingRect(font, labels.at(i), angle).size();
        extent.largest = extent.largest.expandedTo(size);
        if (i == 0)
            extent.first = size;
        if (i == labels.size() - 1)
            extent.last = size;
    }
    return extent;
}
