#pragma once
// An axis over a range of plain numbers: its range, its ticks and the format of its labels.

#include "KtAxis.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class KtValueAxis : public KtAxis {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY tickCountChanged)
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    Q_PROPERTY(int minorTickCount READ minorTickCount WRITE setMinorTickCount NOTIFY minorTickCountChanged)
    Q_PROPERTY(double tickAnchor READ tickAnchor WRITE setTickAnchor NOTIFY tickAnchorChanged REVISION 1)
    Q_PROPERTY(
        double tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged REVISION 1)
    Q_PROPERTY(TickType tickType READ tickType WRITE setTickType NOTIFY tickTypeChanged REVISION 1)

public:
    enum TickType {
        TicksDynamic = 0,
        TicksFixed = 1,
    };
    Q_ENUM(TickType)

    explicit KtValueAxis(QObject* parent = nullptr);
    ~KtValueAxis() override;

    int type() const override { return 1; }
    void initializeDomain(KtXYDomain* domain) override;
    void createAxisElement(QGraphicsItem* parent) override;
    void setMin(const QVariant& value) override;
    void setMax(const QVariant& value) override;
    // Both ends at once (nothing while min > max): one change of the range, where setting min and
    // then max lays the axis out for each.
    Q_INVOKABLE void setRange(qreal min, qreal max) override;
    void setRange(const QVariant& min, const QVariant& max) override;
    qreal min() const override { return m_min; }
    qreal max() const override { return m_max; }

    // The range ends as properties: the other end follows so that min <= max holds.
    void setMin(qreal min);
    void setMax(qreal max);

    int tickCount() const { return m_tickCount; }
    void setTickCount(int count);
    int minorTickCount() const { return m_minorTickCount; }
    void setMinorTickCount(int count);
    QString labelFormat() const { return m_labelFormat; }
    void setLabelFormat(const QString& format);
    qreal tickInterval() const { return m_tickInterval; }
    void setTickInterval(qreal interval);
    qreal tickAnchor() const { return m_tickAnchor; }
    void setTickAnchor(qreal anchor);
    TickType tickType() const { return m_tickType; }
    void setTickType(TickType type);

signals:
    void minChanged(qreal min);
    void maxChanged(qreal max);
    void tickCountChanged(int tickCount);
    void minorTickCountChanged(int tickCount);
    void labelFormatChanged(const QString& format);
    void tickIntervalChanged(qreal interval);
    void tickAnchorChanged(qreal anchor);
    void tickTypeChanged(KtValueAxis::TickType type);

public slots:
    // Widens the range to multiples of a tick spacing of 1, 2 or 5 times a power of ten.
    void applyNiceNumbers();

private:
    qreal m_min = 0;
    qreal m_max = 0;
    int m_tickCount = 5;
    int m_minorTickCount = 0;
    QString m_labelFormat;
    bool m_applying = false;
    qreal m_tickInterval = 0.0;
    qreal m_tickAnchor = 0.0;
    TickType m_tickType = TicksFixed;
};
