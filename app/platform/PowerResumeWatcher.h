#pragma once
// Tells when the computer has woken from sleep: logind's PrepareForSleep(false) on the system bus.
// Without a system bus or logind it stays silent.

#include <QObject>

class PowerResumeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit PowerResumeWatcher(QObject *parent = nullptr);
    ~PowerResumeWatcher() override;

    // Whether the watch is in place on the system bus.
    bool isWatching() const { return watching_; }

signals:
    void resumed();

private slots:
    void onPrepareForSleep(bool start);

private:
    bool watching_ = false;
};
