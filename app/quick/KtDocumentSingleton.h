#pragma once
// The interface's singletons that read other singletons of the module are made here from their QML
// documents, rather than listed in the module's qmldir: the engine makes every listed singleton that
// imports the module wait for every other one, so two of them that both import it wait on each other
// and the engine warns of a cycle at each start. Made on first use, each one is an ordinary QML
// object in the engine's root context; a singleton that its own bindings reach again while it is made
// (through another singleton) is the one being made.

#include <QString>

class QJSEngine;
class QObject;
class QQmlEngine;

class KtDocumentSingleton {
public:
    // The object of the QML document at url, made for the engine; a fatal error when it cannot be
    // made, as for a singleton the module lists.
    static QObject* create(QQmlEngine* engine, const QString& url);
};

// The base of a singleton's mark: its create() makes the document that T::document names.
template <typename T> struct KtDocumentSingletonOf {
    static QObject* create(QQmlEngine* engine, QJSEngine*)
    {
        return KtDocumentSingleton::create(engine, QString::fromLatin1(T::document));
    }
};
