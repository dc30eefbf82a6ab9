/*
 * Keeps a tree of path components, found by case-folded name, in which each node remembers the
 * spelling it was created with. Stores on the same file share one tree through forFile; lookups,
 * additions and removals each lock its mutex. Removals also raise a counter, which lets a caller
 * see that an earlier lookup may be outdated.
 */
#include "services/SettingsKeyIndex.h"

#include <QHash>

#include <vector>

// The registry holds weak pointers, so an index lives as long as some store uses it. `keys`
// matters only when a new one is built.
std::shared_ptr<SettingsKeyIndex> SettingsKeyIndex::forFile(const QString &fileName, const QStringList &keys)
{
    static QMutex registryMutex;
    static QHash<QString, std::weak_ptr<SettingsKeyIndex>> registry;
    QMutexLocker locker(&registryMutex);
    std::shared_ptr<SettingsKeyIndex> index = registry.value(fileName).lock();
    if (!index) {
        index = std::make_shared<SettingsKeyIndex>(keys);
        registry.insert(fileName, index);
    }
    return index;
}

SettingsKeyIndex::SettingsKeyIndex(const QStringList &keys)
{
    for (const QString &key : keys)
        addLocked(key);
}

QString SettingsKeyIndex::storedPath(const QStringList &components, bool *complete) const
{
    QMutexLocker locker(&mutex_);
    QString path;
    const Node *node = &root_;
    for (const QString &component : components) {
        if (!path.isEmpty())
            path += QLatin1Char('/');
        // After the first miss node stays null and the rest is copied as given: with
        // "AppSettings/Fiat" stored, "appsettings/FOO" gives "AppSettings/FOO", not complete.
        if (node) {
            const auto found = node->children.find(component.toCaseFolded());
            node = found == node->children.end() ? nullptr : found->second.get();
        }
        path += node ? node->name : component;
    }
    if (complete)
        *complete = node != nullptr && !components.isEmpty();
    return path;
}

void SettingsKeyIndex::add(const QString &storedPath)
{
    QMutexLocker locker(&mutex_);
    addLocked(storedPath);
}

void SettingsKeyIndex::addLocked(const QString &storedPath)
{
    Node *node = &root_;
    for (const QString &component : storedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::unique_ptr<Node> &child = node->children[component.toCaseFolded()];
        // An existing node keeps its first spelling.
        if (!child) {
            child = std::make_unique<Node>();
            child->name = component;
        }
        node = child.get();
    }
    if (node != &root_)
        node->entry = true;
}

void SettingsKeyIndex::remove(const QString &storedPath)
{
    QMutexLocker locker(&mutex_);
    const QStringList components = storedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::vector<Node *> trail{&root_};
    for (const QString &component : components) {
        const auto found = trail.back()->children.find(component.toCaseFolded());
        if (found == trail.back()->children.end())
            return;
        trail.push_back(found->second.get());
    }
    if (trail.size() < 2)
        return;
    generation_.fetch_add(1, std::memory_order_acq_rel);
    // Drop the node, then every group above it that no longer holds anything.
    for (std::size_t i = trail.size() - 1; i > 0; --i) {
        // trail[0] is the root, so trail[i] belongs to components[i - 1]. The target goes even
        // with children; a parent goes only when it is no entry and is now empty.
        Node *node = trail[i];
        if (i != trail.size() - 1 && (node->entry || !node->children.empty()))
            break;
        trail[i - 1]->children.erase(components[int(i - 1)].toCaseFolded());
    }
}
