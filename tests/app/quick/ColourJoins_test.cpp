// The interface's documents join colours to texts only through String(colour): the compiled join
// of a text and a colour value crashes when the QML engine collects its garbage during it. The
// rules first prove themselves on lines that break them and lines that keep them, then every
// document of the interface is read.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The names of the colours a document declares ("property color name").
QSet<QString> declaredColours(const QString &document)
{
    static const QRegularExpression declaration(QStringLiteral("\\bproperty\\s+color\\s+(\\w+)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch &m : declaration.globalMatch(document))
        names.insert(m.captured(1));
    return names;
}

QString alternatives(const QSet<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.isEmpty() ? QStringLiteral("(?!)") : QStringLiteral("(?:") + list.join(QLatin1Char('|')) + QLatin1Char(')');
}

// The rules for the lines of one document: named is what Colors declares as colours, own what the
// document does.
class ColourRules
{
public:
    ColourRules(const QSet<QString> &named, const QSet<QString> &own)
    {
        const QString colour = QStringLiteral("\\bColors\\.") + alternatives(named) + QStringLiteral("\\b(?!\\s*[.(])");
        // A named colour after a "+", not inside String(...).
        add(QStringLiteral("text + Colors.x"), QStringLiteral("\\+\\s*") + colour);
        // A named colour before a "+".
        add(QStringLiteral("Colors.x + text"), QStringLiteral("(?<![(\\w.])") + colour + QStringLiteral("\\s*\\+"));
        // A colour chosen between parentheses joined to a text.
        add(QStringLiteral("text + (c ? Colors.x : Colors.y)"), QStringLiteral("\\+\\s*\\([^()]*\\?\\s*") + colour);
        // One of the document's own colours joined to a text.
        if (!own.isEmpty())
            add(QStringLiteral("text + colour"),
                QStringLiteral("\\+\\s*(?:\\w+\\.)?") + alternatives(own) + QStringLiteral("\\b(?!\\s*[.(])"));
    }

    // The first rule the line breaks, empty when it keeps them all.
    QString broken(const QString &line) const
    {
        for (const auto &[name, rule] : rules_)
            if (rule.match(line).hasMatch())
                return name;
        return {};
    }

private:
    void add(const QString &name, const QString &pattern)
    {
        rules_.append({ name, QRegularExpression(pattern) });
        rules_.last().second.optimize();
    }

    QList<QPair<QString, QRegularExpression>> rules_;
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString kInterface = QStringLiteral(KETTARA_SOURCE_DIR "/com/halvern/kettara/gui");

} // namespace

class ColourJoinsTest : public QObject
{
    Q_OBJECT

private slots:
    void theRulesTellTheJoins_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("broken");
        QTest::newRow("icon + named") << QStringLiteral("source: \"image://icons/info#\" + Colors.menuMouseHover") << true;
        QTest::newRow("style + named") << QStringLiteral("text: \"<font color=\\\"\" + Colors.yellow + \"\\\">\"") << true;
        QTest::newRow("named first") << QStringLiteral("text: Colors.red + \"\"") << true;
        QTest::newRow("chosen") << QStringLiteral("source: \"image://icons/up#\" + (on ? Colors.green : Colors.red)") << true;
        QTest::newRow("icon + property") << QStringLiteral("source: \"image://icons/\" + icon + \"#\" + root.iconColor") << true;
        QTest::newRow("icon + tint") << QStringLiteral("source: \"image://icons/\" + iconName + \"#\" + tint") << true;
        QTest::newRow("icon + String(named)") << QStringLiteral("source: \"image://icons/info#\" + String(Colors.menuMouseHover)") << false;
        QTest::newRow("String(chosen)") << QStringLiteral("source: \"image://icons/up#\" + String(on ? Colors.green : Colors.red)") << false;
        QTest::newRow("String(property)") << QStringLiteral("source: \"image://icons/\" + icon + \"#\" + String(root.iconColor)") << false;
        QTest::newRow("colour binding") << QStringLiteral("color: Colors.white") << false;
        QTest::newRow("a colour's part") << QStringLiteral("opacity: Colors.white.a + 0.5") << false;
        QTest::newRow("not a colour") << QStringLiteral("width: Colors.radiusMultiplier + 2") << false;
        QTest::newRow("a call") << QStringLiteral("source: \"image://cryptoIcons/\" + t + \"#\" + Globals.getCurrencyColor(t)") << false;
        QTest::newRow("a text property") << QStringLiteral("source: \"image://icons/copy#\" + root._iconText") << false;
        QTest::newRow("another's property") << QStringLiteral("source: \"image://icons/\" + icon + \"#\" + other.iconColour") << false;
    }
    void theRulesTellTheJoins()
    {
        QFETCH(QString, line);
        QFETCH(bool, broken);
        const QSet<QString> named = declaredColours(readText(kInterface + QStringLiteral("/Common/Colors.qml")));
        QVERIFY(named.contains(QStringLiteral("menuMouseHover")));
        QVERIFY(!named.contains(QStringLiteral("radiusMultiplier")));
        const QSet<QString> own = declaredColours(QStringLiteral("property color iconColor: \"white\"\n"
                                                                 "readonly property color tint: Colors.white\n"
                                                                 "property string _iconText: \"#ffffff\""));
        QCOMPARE(own, (QSet<QString> { QStringLiteral("iconColor"), QStringLiteral("tint") }));
        QCOMPARE(!ColourRules(named, own).broken(line).isEmpty(), broken);
    }

    void theDocumentsJoinColoursThroughString()
    {
        const QString folder = kInterface;
        const QSet<QString> named = declaredColours(readText(folder + QStringLiteral("/Common/Colors.qml")));
        QVERIFY(!named.isEmpty());
        QStringList found;
        int documents = 0;
        for (QDirIterator it(folder, { QStringLiteral("*.qml"), QStringLiteral("*.js") }, QDir::Files,
                 QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++documents;
            const QString text = QString::fromUtf8(file.readAll());
            const ColourRules rules(named, declaredColours(text));
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString rule = rules.broken(lines.at(i));
                if (!rule.isEmpty())
                    found << QStringLiteral("%1:%2 (%3)").arg(file.fileName().mid(folder.size() + 1)).arg(i + 1).arg(rule);
            }
        }
        QVERIFY2(documents > 0, qPrintable(folder));
        // Each on a line of its own: a failure's message is cut short.
        for (const QString &join : found)
            qWarning("%s", qPrintable(join));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 colours joined to texts (listed above)").arg(found.size())));
    }
};

QTEST_GUILESS_MAIN(ColourJoinsTest)
#include "ColourJoins_test.moc"
