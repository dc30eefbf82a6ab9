#pragma once
// The password store on the Secret Service of the user's session (libsecret): one key of 32
// random bytes, kept as 64 hex digits in one item of the default collection (attribute
// "credential" = "KettaraPassAccount1_1"), made by the first protect request that finds none;
// blobs are sealed and opened under it here (platform/SecretBlob.h).
//
// Available when libsecret loads and a Secret Service answers on the session bus. A locked key item is unlocked
// through the service's own prompt; a dismissed or failed unlock cancels the request (a new key
// is never made in place of a locked one). Requests run one after another on the store's own
// thread; each has a deadline, after which its pending call is cancelled and it answers
// BE_Timeout. Answers reach the object's thread queued. Deleting the store cancels what runs,
// waits for its thread and drops what was not delivered.

#include "platform/KtBiometrics.h"

#include <chrono>
#include <memory>

class KtBiometricsSecret : public KtBiometrics
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultDeadline{ 120000 };
    static constexpr const char *kCredentialName = "KettaraPassAccount1_1";

    // The library the store calls, loaded at its first request.
    static constexpr const char *kSecretLibrary = "libsecret-1.so.0";

    // libraryName names the library to load instead (tests name one that is missing).
    explicit KtBiometricsSecret(QObject *parent = nullptr, const char *libraryName = kSecretLibrary);
    ~KtBiometricsSecret() override;

    // The time a request may take from its start to its answer (tests shorten it).
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    std::chrono::milliseconds deadline() const { return deadline_; }

public slots:
    void checkAvailability() override;
    void processData(const QByteArray &data, bool encrypt, bool persist) override;

private:
    struct Job;
    struct Answer;
    class Worker;

    void start(std::shared_ptr<Job> job);
    void deliver(const std::shared_ptr<Answer> &answer);

    const char *const libraryName_;
    std::chrono::milliseconds deadline_ = kDefaultDeadline;
    std::unique_ptr<Worker> worker_;
};
