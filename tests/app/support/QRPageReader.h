#pragma once
// What the Quick Tests of printed QR backup pages read them with, as the context property
// `qrPages`: folders of their own for saved pages, the files in them, and each page's codes cut out
// of the page picture where the page's layout puts them (three columns of four rows on an A4 sheet
// at printRatio pixels per centimetre), read by zbarimg and ZXingReader, which must agree, and
// tests/oracles/data_parts.py on the parts read.
//
//   newFolder()              an empty folder that lives as long as the engine
//   files(folder)            the names of the files in it (hidden ones too), sorted
//   blockedFolder()          a path no file can be written under (a plain file stands there)
//   readPage(path, codes)    {ok, parts (hex), error} of the first `codes` codes of a saved page
//   readPdf(path, codes)     the same for every page of a PDF (pdftoppm), the codes of page after
//                            page; `codes` is the number of codes in all
//   oracle(parts)            {summary, length, sha256} of a set of parts: data_parts.py's header
//                            line, and the joined payload's length and SHA-256 (hex)
//   printToPdf(path)         the next print dialog is answered by printing every page to that PDF
//                            file (support/PrintDialogAnswer.h)
//   readShown(provider, count, name)
//                            {ok, parts (hex), pictures, error} of images 0 to count - 1 of the
//                            engine's image provider of that id, each drawn with a quiet zone, saved
//                            as the screenshot name-<index> (its path in pictures) and read by both
//                            readers (application/DataPartsTesting.h)

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <vector>

class QQmlEngine;
class QImage;

namespace ktest {

class QRPageReader : public QObject {
    Q_OBJECT

public:
    explicit QRPageReader(QObject* parent = nullptr);
    ~QRPageReader() override;

    Q_INVOKABLE QString newFolder();
    Q_INVOKABLE QStringList files(const QString& folder) const;
    Q_INVOKABLE QString blockedFolder();
    Q_INVOKABLE QVariantMap readPage(const QString& path, int codes, double printRatio = 114) const;
    Q_INVOKABLE QVariantMap readPdf(const QString& path, int codes);
    Q_INVOKABLE QVariantMap oracle(const QStringList& parts) const;
    Q_INVOKABLE void printToPdf(const QString& path) const;
    Q_INVOKABLE QVariantMap readShown(const QString& provider, int count, const QString& name) const;

private:
    QVariantMap readImage(const QImage& page, int codes, double printRatio, const QString& name) const;
    std::vector<std::unique_ptr<QTemporaryDir>> folders_;
};

void installQRPageReader(QQmlEngine* engine);

} // namespace ktest
