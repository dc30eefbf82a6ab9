#pragma once
// The "not set" markers that every pen, brush and font of the chart module starts with, the readers
// that replace a marker by Qt's default value, and the module's fuzzy comparison of doubles.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

const QPen& chartDefaultPen();
const QBrush& chartDefaultBrush();
const QFont& chartDefaultFont();

// A stored value equal to its marker reads as the default-constructed value.
QPen chartPenOrDefault(const QPen& pen);
QBrush chartBrushOrDefault(const QBrush& brush);
QFont chartFontOrDefault(const QFont& font);
// A colour equal to the markers' colour reads as black.
QColor chartColorOrBlack(const QColor& color);

// Equal when |a - b| * 1e12 <= min(|a|, |b|): two zeros are equal, zero and anything else are not.
bool chartFuzzyEqual(double a, double b);
// As chartFuzzyEqual while both are non-zero; where one side is 0, equal when |a - b| <= 1e-12.
bool chartFuzzyEqualNearZero(double a, double b);
