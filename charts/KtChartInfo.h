/*
 * Holds only enumerations; QML reads them through the type name and cannot create an instance.
 */
#pragma once
// The chart module's shared enumerations, readable from QML (KtChartInfo.AllAnimations).

#include <QGraphicsItem>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtChartInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Can only use existing")

public:
    enum AnimationOption {
        NoAnimation = 0x0,
        SeriesAnimations = 0x2,
        // Contains the SeriesAnimations bit, so a test for that flag succeeds with either value.
        AllAnimations = 0x3,
    };
    Q_ENUM(AnimationOption)
    Q_DECLARE_FLAGS(AnimationOptions, AnimationOption)
    Q_FLAG(AnimationOptions)

    enum LabelPosition {
        LabelOutside = 0,
        LabelInsideHorizontal = 1,
        LabelInsideTangential = 2,
        LabelInsideNormal = 3,
    };
    Q_ENUM(LabelPosition)

    enum SeriesType {
        SeriesTypeLine = 0,
        SeriesTypePie = 1,
        SeriesTypeSpline = 2,
    };
    Q_ENUM(SeriesType)

    enum ChartItemTypes {
        // Counted from UserType so that the values stay clear of Qt's own item types.
        AXIS_ITEM = QGraphicsItem::UserType + 1,
        XYLINE_ITEM = QGraphicsItem::UserType + 2,
    };
    Q_ENUM(ChartItemTypes)

    explicit KtChartInfo(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

// Stands outside the class and lets two options be combined with | into AnimationOptions.
Q_DECLARE_OPERATORS_FOR_FLAGS(KtChartInfo::AnimationOptions)
