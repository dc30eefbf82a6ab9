#pragma once
// The certificate authorities the program's own HTTPS requests trust: the system's, those of
// SSL_CERT_FILE and SSL_CERT_DIR (read as OpenSSL reads them, so a test CA or a local store
// counts), and for requests to the maker's update host only, the update certificate.
//
// Qt loads the system's authorities on demand only while a configuration's list is empty, so
// every list is built whole here.

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace tlstrust {

// The update host ("host" or "host:port"): KETTARA_UPDATE_HOST from the environment, else the
// build's setting.
QString updateHost();
// Whether url is an https URL of the update host (the port compared too; 443 when left out).
bool isUpdateHost(const QUrl &url);
// The system's authorities and those of SSL_CERT_FILE and SSL_CERT_DIR.
QList<QSslCertificate> baseAuthorities();
// The update certificate (":/UpdateCert.crt"); empty when the program has none.
QList<QSslCertificate> updateAuthorities();
// A configuration that verifies the peer and trusts what url may trust.
QSslConfiguration configurationFor(const QUrl &url);

} // namespace tlstrust
