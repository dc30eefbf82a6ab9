#pragma once
// Models that keep images for QML (banners, theme events) serve them through an image provider of
// the application layer, which reads the model's image table under the model's lock. The model
// asks its creator to make that provider over the table and the lock; both outlive the provider
// (the engine that owns it is deleted before the models).

#include <QHash>
#include <QImage>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

class QQmlImageProviderBase;

using ImageProviderFactory =
    std::function<QQmlImageProviderBase *(const QHash<QString, QImage> *images, QRecursiveMutex *lock)>;
