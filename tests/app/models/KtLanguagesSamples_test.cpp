// The eight built-in translations as a user meets them: each file selected through the language
// list, then a few texts of each kind read back through the installed translator, in C++ and in
// QML (qsTr), with the plural forms of every language.

#include "models/KtFiatCurrencies.h"
#include "models/KtLanguages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The order is a contract: Message::texts and the words of transactionListValues_data() are paired
// with these codes by position. A new code needs a text at the same place in each of those lists.
const QStringList kCodes{ "de", "en", "es", "fr", "hr", "it", "sl", "zh" };

// The text is the lookup key, so it has to match the program's source string to the letter. A
// changed character finds no translation and gives back this string itself.
const char* const kCardBackups
    = "WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?";
// The comment is part of the key as well: it goes to the translator together with the context and
// the source.
const char* const kCardBackupsComment = "number of backups on the card";
// %1 is the number listed and %2 the number to erase, although %2 comes first in the sentence. The
// numbers, not the places, decide which arg() call fills which.
const char* const kEraseBackups = "Erase %2 of %1 backup(s)";
const char* const kEraseBackupsComment = "number of backups listed";

// The path also serves as the language's identity: it is what selectLanguage() takes, what
// selectedLanguage() answers and what the "path" role holds.
QString builtIn(const QString& code)
{
    return QStringLiteral(":/Translations/Kettara_%1.qm").arg(code);
}

// A language list with the built-in file of the language selected, and so installed.
std::unique_ptr<KtLanguages> selected(const QString& code)
{
    // There is neither an engine nor a settings store, so no stored choice comes into play before
    // the selection. The caller has to hold the returned pointer while it reads texts, because the
    // translation goes away with the list.
    auto languages = std::make_unique<KtLanguages>(nullptr, nullptr);
    languages->selectLanguage(builtIn(code));
    return languages;
}

// The default n of -1 asks for a message without plural forms. With a count, n only picks the
// form: the messages here carry %1 and not %n, so the caller still has to put the number in with
// arg().
QString translated(
    const QByteArray& context, const QByteArray& source, const QByteArray& comment = {}, int n = -1)
{
    // An empty comment is passed as null, which is what translate() has as its own default for a
    // message without one.
    return QCoreApplication::translate(
        context.constData(), source.constData(), comment.isEmpty() ? nullptr : comment.constData(), n);
}

// What a QML file of the given name shows for qsTr(source, comment, n).arg(n).
QString qmlPlural(QQmlEngine& engine, const QString& file, const char* source, const char* comment, int n)
{
    // The component works on text in memory, so no file has to exist under the URL given below.
    QQmlComponent component(&engine);
    const QByteArray count = QByteArray::number(n);
    // qsTr takes its context from the base name of the document's URL, so the file argument
    // chooses the context: "Settings" becomes Settings.qml and looks in the context Settings. The
    // source and comment go between quotes unescaped, so neither may hold a double quote or a
    // backslash. The count is written twice, once to pick the plural form and once to fill %1.
    component.setData("import QtQuick\nItem { property string text: qsTr(\"" + QByteArray(source) + "\", \""
            + QByteArray(comment) + "\", " + count + ").arg(" + count + ") }\n",
        QUrl(QStringLiteral("qrc:/Desktop/%1.qml").arg(file)));
    std::unique_ptr<QObject> object(component.create());
    // With a QML error there is no object. The error text is returned in place of the result, so
    // the caller's comparison fails and prints the reason.
    if (!object)
        return component.errorString();
    return object->property("text").toString();
}

// One message and its texts in the eight languages, in the order of kCodes.
struct Message {
    // For C++ code this is the name given to the translator, for QML the base name of the file
    // that holds the text.
    const char* context;
    const char* source;
    QStringList texts;
};

// A row per language and message: code, context, source and the expected text.
void addRows(const QList<Message>& messages)
{
    // The columns are added here too, so a _data slot calls this once, with all its messages in
    // one list. Names and types have to agree with the QFETCH lines of compareRow().
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");
    for (const Message& message : messages) {
        for (int i = 0; i < kCodes.size(); ++i) {
            // The source is passed as an argument and never as the format, since many sources hold
            // a percent sign of their own. A row is then called, for example, "de SPAM".
            QTest::addRow("%s %s", qPrintable(kCodes.at(i)), message.source)
                << kCodes.at(i) << QByteArray(message.context) << QByteArray(message.source)
                << message.texts.at(i);
        }
    }
}

// The row's message read with the row's language selected.
void compareRow()
{
    // QFETCH reads the current row, so it works in a helper as well. A failed check returns only
    // from this helper, which is why the slots that call it do nothing afterwards.
    QFETCH(QString, code);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    // Kept in a variable to the end of the function: as a temporary it would be destroyed at once
    // and take the translation with it.
    const auto languages = selected(code);
    // Checked before the text, because selecting a path that is not listed changes nothing. A
    // missing language thus shows up as such and not as a wrong text.
    QCOMPARE(languages->selectedLanguage(), builtIn(code));
    QCOMPARE(translated(context, source), expected);
}

} // namespace

// QtTest runs initTestCase() first and then each test slot once for every row its _data slot made.
// Each row builds its own language list and drops it at the end, so no translation carries over
// into the next row.
class KtLanguagesSamplesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No user translations: only the built-in files are listed.
        QVERIFY(data_.isValid());
        // This has to happen before the first list is built, as the folder of user translations
        // lies under this path. A user file for a listed language would take the place of the
        // built-in row and change the paths and texts expected here.
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }

    void namesAndMarks_data();
    void namesAndMarks();
    void texts_data();
    void texts();
    void transactionListValues_data();
    void transactionListValues();
    void dialogWords_data();
    void dialogWords();
    void plurals_data();
    void plurals();
    void pluralsInQml_data();
    void pluralsInQml();
    void textsOfEveryScreen_data();
    void textsOfEveryScreen();

private:
    // A member, so that the folder outlives all the rows; QTemporaryDir removes it when the test
    // object goes.
    QTemporaryDir data_;
};

void KtLanguagesSamplesTest::namesAndMarks_data()
{
    QTest::addColumn<QString>("code");
    // The names are those of QLocale::nativeLanguageName() for the bare code. Qt fills in a
    // territory for it, hence "American English" for en and "español de España" for es. They come
    // from Qt's locale data and not from the translation files.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("autoTranslated");
    QTest::newRow("de") << "de" << QStringLiteral("Deutsch") << false;
    QTest::newRow("en") << "en" << QStringLiteral("American English") << false;
    QTest::newRow("es") << "es" << QStringLiteral("español de España") << true;
    QTest::newRow("fr") << "fr" << QStringLiteral("français") << true;
    QTest::newRow("hr") << "hr" << QStringLiteral("hrvatski") << true;
    QTest::newRow("it") << "it" << QStringLiteral("italiano") << true;
    QTest::newRow("sl") << "sl" << QStringLiteral("slovenščina") << false;
    QTest::newRow("zh") << "zh" << QStringLiteral("简体中文") << false;
}

void KtLanguagesSamplesTest::namesAndMarks()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, autoTranslated);
    // No language is selected in this test: names and marks belong to the rows and have to be
    // there without an installed translation.
    KtLanguages languages(nullptr, nullptr);
    // The row is looked up by path, so the test does not depend on the order of the list.
    const int row = languages.indexOf(QStringLiteral("path"), builtIn(code));
    QVERIFY(row >= 0);
    QCOMPARE(languages.dataFromRow(row, "locale").toString(), code);
    QCOMPARE(languages.dataFromRow(row, "name").toString(), name);
    // Compared as a QVariant, because toBool() would turn the invalid value of a missing role into
    // false and let it pass for a language without the mark.
    QCOMPARE(languages.dataFromRow(row, "autoTranslated"), QVariant(autoTranslated));
}

// Texts of single messages: the spam mark, the word for a missing market value, a token kind, a
// fallback name, an amount's text, a refusal with its reason in place, the locked screen's mark of
// a view-only device, the market data provider's credit, the save dialog's refusals of a name and
// its question before it replaces a file, and a save's failure over another user's file.
void KtLanguagesSamplesTest::texts_data()
{
    // The twelve messages give 96 rows, one for each language. Markers such as %1 stay unfilled,
    // so the comparison also shows that each translation kept them. The no-break space before
    // French question marks and colons is written as an escape where it would otherwise look like
    // a plain space.
    const QList<Message> messages{
        { "LockedScreenClassic", "View only mode",
            { "Nur-Ansicht-Modus", "View only mode", "Modo de solo lectura", "Mode lecture seule",
                "Način samo za pregled", "Modalità sola lettura", "Način samo za ogled", "仅查看模式" } },
        { "History", "Provided By %1",
            { "Bereitgestellt von %1", "Provided By %1", "Proporcionado por %1", "Fourni par %1", "Pruža %1",
                "Fornito da %1", "Zagotavlja %1", "由 %1 提供" } },
        { "KtQuickFileDialog", "%1 is a file, not a folder.",
            { "%1 ist eine Datei, kein Ordner.", "%1 is a file, not a folder.",
                "%1 es un archivo, no una carpeta.", "%1 est un fichier, pas un dossier.",
                "%1 je datoteka, a ne mapa.", "%1 è un file, non una cartella.", "%1 je datoteka, ne mapa.",
                "%1 是文件，不是文件夹。" } },
        { "KtQuickFileDialog", "%1 ends with a slash, so it names a folder: type a file's name.",
            { "%1 endet mit einem Schrägstrich und bezeichnet damit einen Ordner: Geben Sie einen Dateinamen "
              "ein.",
                "%1 ends with a slash, so it names a folder: type a file's name.",
                "%1 termina en barra, así que designa una carpeta: introduce el nombre de un archivo.",
                QString::fromUtf8(
                    "%1 se termine par une barre oblique et désigne donc un dossier\u00a0: saisissez un nom "
                    "de fichier."),
                "%1 završava kosom crtom pa označava mapu: unesite naziv datoteke.",
                "%1 termina con una barra, quindi indica una cartella: inserisci il nome di un file.",
                "%1 se konča s poševnico, zato označuje mapo: vnesite ime datoteke.",
                "%1 以斜杠结尾，表示文件夹：请输入文件名。" } },
        { "KtReplaceQuestion", "%1 already exists. Replace it?",
            { "%1 existiert bereits. Soll die Datei ersetzt werden?", "%1 already exists. Replace it?",
                "%1 ya existe. ¿Desea reemplazarlo?",
                QString::fromUtf8("%1 existe déjà. Voulez-vous le remplacer\u00a0?"),
                "%1 već postoji. Želite li ga zamijeniti?", "%1 esiste già. Sostituirlo?",
                "%1 že obstaja. Ali ga želite zamenjati?", "%1 已存在。要替换它吗？" } },
        { "WholeFile", "The file belongs to another user",
            { "Die Datei gehört einem anderen Benutzer", "The file belongs to another user",
                "El archivo pertenece a otro usuario", "Le fichier appartient à un autre utilisateur",
                "Datoteka pripada drugom korisniku", "Il file appartiene a un altro utente",
                "Datoteka pripada drugemu uporabniku", "该文件属于其他用户" } },
        { "PopupTransactionDetails", "SPAM",
            { "SPAM", "SPAM", "SPAM", "SPAM", "SPAM", "SPAM", "NEŽELENO", "垃圾交易" } },
        { "KtCustomTokens", "Native",
            { "Nativ", "Native", "Nativo", "Natif", "Izvorni", "Nativo", "Izvorni", "原生" } },
        { "PopupSendTransactionDetails", "Unknown exchange",
            { "Unbekannte Börse", "Unknown exchange", "Exchange desconocido", "Plateforme d’échange inconnue",
                "Nepoznata mjenjačnica", "Exchange sconosciuto", "Neznana menjalnica", "未知交易所" } },
        { "KtValue", "Illegal multiplier",
            { "Ungültiger Multiplikator", "Illegal multiplier", "Multiplicador no válido",
                "Multiplicateur non valide", "Neispravan množitelj", "Moltiplicatore non valido",
                "Neveljaven množitelj", "无效的乘数" } },
        { "KtFiatCurrencies", "N/A", { "k. A.", "N/A", "N/D", "N/D", "N/D", "N/D", "N/P", "不适用" } },
        { "Globals", "The network refused the transaction, so nothing was paid or replaced: %1",
            { "Das Netzwerk hat die Transaktion abgelehnt, es wurde also nichts bezahlt oder ersetzt: %1",
                "The network refused the transaction, so nothing was paid or replaced: %1",
                "La red rechazó la transacción, así que no se pagó ni se reemplazó nada: %1",
                "Le réseau a refusé la transaction, rien n’a donc été payé ni remplacé : %1",
                "Mreža je odbila transakciju, pa ništa nije plaćeno ni zamijenjeno: %1",
                "La rete ha rifiutato la transazione, quindi nulla è stato pagato o sostituito: %1",
                "Omrežje je zavrnilo transakcijo, zato ni bilo nič plačano ali zamenjano: %1",
                "网络拒绝了该交易，因此没有支付或替换任何内容：%1" } },
    };
    addRows(messages);
}

void KtLanguagesSamplesTest::texts()
{
    compareRow();
}

// A transaction's amount, fee and fee price as the transaction lists show them in the fiat currency:
// without a market value, the word for a missing value of the language chosen.
void KtLanguagesSamplesTest::transactionListValues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("missing");
    // The same words as the KtFiatCurrencies "N/A" message in texts_data(), in the order of
    // kCodes. There they are read from the translator directly, here through the class that shows
    // them, so a changed word has to be changed in both places.
    const QStringList words{ "k. A.", "N/A", "N/D", "N/D", "N/D", "N/D", "N/P", "不适用" };
    for (int i = 0; i < kCodes.size(); ++i)
        QTest::newRow(qPrintable(kCodes.at(i))) << kCodes.at(i) << words.at(i);
}

void KtLanguagesSamplesTest::transactionListValues()
{
    QFETCH(QString, code);
    QFETCH(QString, missing);
    // Nothing below uses the variable by name, but it has to live to the end of the function: it
    // holds the translation that fiat reads its word from.
    const auto languages = selected(code);
    const KtFiatCurrencies fiat(nullptr, nullptr, nullptr);
    // A default-built amount has to come out as the word alone, without a number or a currency
    // sign.
    QCOMPARE(fiat.valueNAWithSymbolFromAmount(KtAmount(), 2), missing);
    // A value the market data has is a number with the currency's sign, never the word.
    const QString known = fiat.valueNAWithSymbolFromAmount(KtAmount(std::uint64_t(1250000)), 2);
    // The digits 1 and 25 are looked for apart from each other, which leaves the separator between
    // them and the place of the sign open. The text found is printed on failure.
    QVERIFY2(known.contains(QStringLiteral("1")) && known.contains(QStringLiteral("25"))
            && !known.contains(missing),
        qPrintable(known));
}

// The words of Qt's own file dialog, which the program's translations carry (Qt's lack some), and a
// word of Qt's own translations (installed beside the program's, "About Qt" of its message box).
void KtLanguagesSamplesTest::dialogWords_data()
{
    // The contexts are those under which Qt's own code asks for these words, so they have to keep
    // Qt's class names. The last message comes from Qt's translations and shows that those are
    // installed along with the program's. Its Croatian text holds a non-breaking hyphen, written
    // as an escape because it looks like a plain one.
    const QList<Message> messages{
        { "FileDialog", "File name",
            { "Dateiname", "File name", "Nombre de archivo", "Nom du fichier", "Naziv datoteke", "Nome file",
                "Ime datoteke", "文件名" } },
        { "FileDialog", "Filter",
            { "Filter", "Filter", "Filtro", "Filtre", "Filtar", "Filtro", "Filter", "筛选器" } },
        { "QPlatformTheme", "Open",
            { "Öffnen", "Open", "Abrir", "Ouvrir", "Otvori", "Apri", "Odpri", "打开" } },
        { "QPlatformTheme", "Save",
            { "Speichern", "Save", "Guardar", "Enregistrer", "Spremi", "Salva", "Shrani", "保存" } },
        { "QPlatformTheme", "Cancel",
            { "Abbrechen", "Cancel", "Cancelar", "Annuler", "Odustani", "Annulla", "Prekliči", "取消" } },
        { "QMessageBox", "About Qt",
            { "Über Qt", "About Qt", "Acerca de Qt", "À propos de Qt", QString::fromUtf8("O Qt\u2011u"),
                "Informazioni su Qt", "O Qt", "关于 Qt" } },
    };
    addRows(messages);
}

void KtLanguagesSamplesTest::dialogWords()
{
    compareRow();
}

// Counts with a noun: the form each language's rules pick for the count, the count put in its place.
void KtLanguagesSamplesTest::plurals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("backups");
    QTest::addColumn<QString>("onTheCard");
    QTest::addColumn<QString>("eraseOne");
    // Names the row after code and count, such as "sl 101". The erase text is for one backup
    // chosen out of n, so n alone decides its plural form.
    auto row = [](const char* code, int n, const QString& card, const QString& erase) {
        QTest::addRow("%s %d", code, n) << QString::fromLatin1(code) << n << card << erase;
    };
    // The marker takes the count and the noun together, as both change from row to row. Count 1 is
    // the telling one: the source text would give "1 backups", so "1 backup" can only come from
    // the English file.
    const QString en
        = QStringLiteral("WARNING: This SD card contains %1, are you sure you want to format (erase) it?");
    // English keeps the erase button's "backup(s)" for every count.
    row("en", 1, en.arg("1 backup"), "Erase 1 of 1 backup(s)");
    row("en", 2, en.arg("2 backups"), "Erase 1 of 2 backup(s)");
    row("en", 5, en.arg("5 backups"), "Erase 1 of 5 backup(s)");
    const QString de = QStringLiteral(
        "WARNUNG: Diese SD-Karte enthält %1. Möchten Sie sie wirklich formatieren (löschen)?");
    // German has two forms, one for 1 and one for the other counts. In the erase text the noun
    // follows the total, so "1 von 2" takes the plural.
    row("de", 1, de.arg("1 Sicherung"), "1 von 1 Sicherung löschen");
    row("de", 2, de.arg("2 Sicherungen"), "1 von 2 Sicherungen löschen");
    row("de", 5, de.arg("5 Sicherungen"), "1 von 5 Sicherungen löschen");
    const QString es = QStringLiteral(
        "ADVERTENCIA: Esta tarjeta SD contiene %1. ¿Seguro que quiere formatearla (borrarla)?");
    row("es", 1, es.arg("1 copia de seguridad"), "Borrar 1 de 1 copia de seguridad");
    row("es", 2, es.arg("2 copias de seguridad"), "Borrar 1 de 2 copias de seguridad");
    row("es", 5, es.arg("5 copias de seguridad"), "Borrar 1 de 5 copias de seguridad");
    const QString fr = QStringLiteral(
        "AVERTISSEMENT : cette carte SD contient %1. Voulez-vous vraiment la formater (l’effacer) ?");
    row("fr", 1, fr.arg("1 sauvegarde"), "Effacer 1 sur 1 sauvegarde");
    row("fr", 2, fr.arg("2 sauvegardes"), "Effacer 1 sur 2 sauvegardes");
    row("fr", 5, fr.arg("5 sauvegardes"), "Effacer 1 sur 5 sauvegardes");
    const QString hr = QStringLiteral(
        "UPOZORENJE: Ova SD kartica sadrži %1. Jeste li sigurni da je želite formatirati (obrisati)?");
    // The two messages put the noun in different cases: an accusative after "sadrži", a genitive
    // after "od". For 1 the card text has "sigurnosnu kopiju" and the button "sigurnosne kopije",
    // so one message's forms cannot be reused for the other.
    row("hr", 1, hr.arg("1 sigurnosnu kopiju"), "Obriši 1 od 1 sigurnosne kopije");
    row("hr", 2, hr.arg("2 sigurnosne kopije"), "Obriši 1 od 2 sigurnosne kopije");
    row("hr", 5, hr.arg("5 sigurnosnih kopija"), "Obriši 1 od 5 sigurnosnih kopija");
    // Croatian goes by the last digit: 21 ends in 1 and takes the form of 1.
    row("hr", 21, hr.arg("21 sigurnosnu kopiju"), "Obriši 1 od 21 sigurnosne kopije");
    // The numbers 11 to 14 are the exception: 12 ends in 2 but takes the form of 5, not that of 2.
    row("hr", 12, hr.arg("12 sigurnosnih kopija"), "Obriši 1 od 12 sigurnosnih kopija");
    // The Italian noun is the same for every count, so it stays in the frame and only the number
    // is filled in.
    const QString it = QStringLiteral(
        "ATTENZIONE: questa scheda SD contiene %1 backup. Vuoi davvero formattarla (cancellarla)?");
    row("it", 1, it.arg(1), "Cancella 1 di 1 backup");
    row("it", 2, it.arg(2), "Cancella 1 di 2 backup");
    row("it", 5, it.arg(5), "Cancella 1 di 5 backup");
    const QString sl
        = QStringLiteral("OPOZORILO: Ta kartica SD vsebuje %1. Ali jo res želite formatirati (izbrisati)?");
    // Slovenian has four forms: for 1, for 2, for 3 and 4, and for the rest. The erase text shows
    // only two different ones, since the genitive after "od" is the same from 2 upwards.
    row("sl", 1, sl.arg("1 varnostno kopijo"), "Izbriši 1 od 1 varnostne kopije");
    row("sl", 2, sl.arg("2 varnostni kopiji"), "Izbriši 1 od 2 varnostnih kopij");
    row("sl", 3, sl.arg("3 varnostne kopije"), "Izbriši 1 od 3 varnostnih kopij");
    row("sl", 4, sl.arg("4 varnostne kopije"), "Izbriši 1 od 4 varnostnih kopij");
    row("sl", 5, sl.arg("5 varnostnih kopij"), "Izbriši 1 od 5 varnostnih kopij");
    // Slovenian goes by the last two digits: 101, 102 and 103 leave 1, 2 and 3 after division by
    // 100 and take the forms of those numbers.
    row("sl", 101, sl.arg("101 varnostno kopijo"), "Izbriši 1 od 101 varnostne kopije");
    row("sl", 102, sl.arg("102 varnostni kopiji"), "Izbriši 1 od 102 varnostnih kopij");
    row("sl", 103, sl.arg("103 varnostne kopije"), "Izbriši 1 od 103 varnostnih kopij");
    // 111 leaves 11, so it takes the form of 5 although it ends in 1. A rule that looked at the
    // last digit alone would pass 101 and fail here.
    row("sl", 111, sl.arg("111 varnostnih kopij"), "Izbriši 1 od 111 varnostnih kopij");
    const QString zh = QStringLiteral("警告：此 SD 卡包含 %1 个备份，确定要将其格式化（清除）吗？");
    // Chinese has a single form. Its erase text names the total before the number chosen, the
    // reverse of the English order, which works because the markers are numbered.
    row("zh", 1, zh.arg(1), "清除 1 个备份中的 1 个");
    row("zh", 5, zh.arg(5), "清除 5 个备份中的 1 个");
}

void KtLanguagesSamplesTest::plurals()
{
    QFETCH(QString, code);
    QFETCH(int, backups);
    QFETCH(QString, onTheCard);
    QFETCH(QString, eraseOne);
    const auto languages = selected(code);
    // The count is used twice: as n it picks the form, and through arg() it replaces %1 in the
    // form picked.
    QCOMPARE(translated("Settings", kCardBackups, kCardBackupsComment, backups).arg(backups), onTheCard);
    // Each arg() fills the lowest marker left, so the total has to come first. With 5, "Erase %2
    // of %1 backup(s)" becomes "Erase %2 of 5 backup(s)" and then "Erase 1 of 5 backup(s)".
    // Swapping the calls would give "Erase 5 of 1".
    QCOMPARE(translated("KtRemoveBackup", kEraseBackups, kEraseBackupsComment, backups).arg(backups).arg(1),
        eraseOne);
}

// The same messages as the QML files that show them ask for them.
void KtLanguagesSamplesTest::pluralsInQml_data()
{
    // Only a few rows, as plurals() covers the forms themselves. These show that the count written
    // in QML reaches the same choice, with the dual of Slovenian and the English singular among
    // them.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("backups");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de 1")
        << "de" << 1
        << "WARNUNG: Diese SD-Karte enthält 1 Sicherung. Möchten Sie sie wirklich formatieren (löschen)?";
    QTest::newRow("sl 2")
        << "sl" << 2
        << "OPOZORILO: Ta kartica SD vsebuje 2 varnostni kopiji. Ali jo res želite formatirati (izbrisati)?";
    QTest::newRow("zh 3") << "zh" << 3 << "警告：此 SD 卡包含 3 个备份，确定要将其格式化（清除）吗？";
    QTest::newRow("en 1")
        << "en" << 1
        << "WARNING: This SD card contains 1 backup, are you sure you want to format (erase) it?";
}

void KtLanguagesSamplesTest::pluralsInQml()
{
    QFETCH(QString, code);
    QFETCH(int, backups);
    QFETCH(QString, expected);
    // Declared before the list, so that it is destroyed after it: the list keeps working with this
    // engine.
    QQmlEngine engine;
    KtLanguages languages(&engine, nullptr);
    // The language is chosen before the component is created, so the text is translated from its
    // first evaluation and does not depend on a later retranslation.
    languages.selectLanguage(builtIn(code));
    QCOMPARE(
        qmlPlural(engine, QStringLiteral("Settings"), kCardBackups, kCardBackupsComment, backups), expected);
    // Another file's context does not hold the message: the source text is shown.
    QCOMPARE(qmlPlural(engine, QStringLiteral("History"), kCardBackups, kCardBackupsComment, backups),
        QString::fromLatin1(kCardBackups).arg(backups));
}

// Texts of the locked screen, an alert, a status word, an error code's text and the splash, as
// the program's other screens have them.
void KtLanguagesSamplesTest::textsOfEveryScreen_data()
{
    // Refusals of a password appear twice, under LockedScreenClassic and under Globals. They are
    // separate messages with separate translations, so changing one leaves the other as it is.
    // Spanish and French word the password prompt as a label ("your global password") and not as a
    // request.
    const QList<Message> messages{
        { "LockedScreenClassic", "Welcome to your Kettara",
            { "Willkommen bei Ihrer Kettara", "Welcome to your Kettara", "Bienvenido a tu Kettara",
                "Bienvenue sur votre Kettara", "Dobro došli u svoj Kettara", "Benvenuto nel tuo Kettara",
                "Dobrodošli v napravi Kettara", "欢迎使用您的 Kettara" } },
        { "LockedScreenClassic", "Enter your global password",
            { "Globales Passwort eingeben", "Enter your global password", "Tu contraseña global",
                "Votre mot de passe global",
                "Unesite globalnu lozinku", "Inserisci la password globale", "Vnesite globalno geslo",
                "请输入您的全局密码" } },
        { "LockedScreenClassic", "Incorrect password or PIN",
            { "Falsches Passwort oder falsche PIN", "Incorrect password or PIN",
                "Contraseña o PIN incorrectos", "Mot de passe ou PIN incorrect", "Pogrešna lozinka ili PIN",
                "Password o PIN errati", "Napačno geslo ali PIN", "密码或 PIN 码错误" } },
        { "UnlockedScreen", "Connected",
            { "Verbunden", "Connected", "Conectado", "Connecté", "Povezano", "Connesso", "Povezano",
                "已连接" } },
        { "Globals", "Wrong password or PIN. Please try again.",
            { "Falsches Passwort oder falsche PIN. Bitte versuchen Sie es erneut.",
                "Wrong password or PIN. Please try again.",
                "Contraseña o PIN incorrectos. Vuelve a intentarlo.",
                "Mot de passe ou PIN incorrect. Veuillez réessayer.",
                "Pogrešna lozinka ili PIN. Pokušajte ponovno.", "Password o PIN errati. Riprova.",
                "Napačno geslo ali PIN. Poskusite znova.", "密码或 PIN 码错误。请重试。" } },
        { "QObject", "safe by default",
            { "standardmäßig sicher", "safe by default", "seguro por defecto", "sûr par défaut",
                "sigurno po zadanim postavkama", "sicuro per impostazione predefinita", "privzeto varno",
                "默认安全" } },
    };
    addRows(messages);
}

void KtLanguagesSamplesTest::textsOfEveryScreen()
{
    compareRow();
}

// The test needs the application object this macro creates: the translators are installed on it,
// and the QtQuick Item of the QML test needs more than the core application that
// QTEST_GUILESS_MAIN would give.
QTEST_MAIN(KtLanguagesSamplesTest)
#include "KtLanguagesSamples_test.moc"
