#pragma once
// The stored spelling of settings paths. The file's keys are case-sensitive, but the store
// matches each component of a path ignoring letter case and keeps the spelling it was first
// written with, as a registry does. One index per settings file, shared by every store object
// open on that file and updated by their writes and removals; a lookup walks one hash per
// component.

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <unordered_map>

class SettingsKeyIndex {
public:
    // The index of the file, built from its keys ("group/sub/entry") when no store holds it yet.
    static std::shared_ptr<SettingsKeyIndex> forFile(const QString &fileName, const QStringList &keys);

    // The path of the components (none empty) as stored: each leading component that matches a
    // stored one ignoring case takes its spelling, the others stay as given; joined with "/".
    // complete (when given) tells whether every component matched a stored one.
    QString storedPath(const QStringList &components, bool *complete = nullptr) const;

    // Grows with every removal: a path found complete before stays complete while it is unchanged.
    quint64 generation() const { return generation_.load(std::memory_order_acquire); }

    // An entry was written at the stored path.
    void add(const QString &storedPath);
    // The entry or group at the stored path was removed with everything below it.
    void remove(const QString &storedPath);

    explicit SettingsKeyIndex(const QStringList &keys);

private:
    struct Node {
        QString name;
        bool entry = false;
        std::unordered_map<QString, std::unique_ptr<Node>> children; // by case-folded name
    };

    void addLocked(const QString &storedPath);

    mutable QMutex mutex_;
    Node root_;
    std::atomic<quint64> generation_{0};
};
