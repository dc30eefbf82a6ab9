#pragma once
// Qt types the interface names through its own module, under KtQuick names, without subclassing them:
// the switch of the check box and the camera objects of the QR reader. The bases of the two dialog
// subclasses are registered as not creatable, so that QML creates only the subclasses.

#include <QtQuickDialogs2/private/qquickabstractdialog_p.h>
#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

struct KtQuickSwitchForeign {
    Q_GADGET
    QML_FOREIGN(QQuickSwitch)
    QML_NAMED_ELEMENT(KtQuickSwitch)
};

struct KtQuickCameraForeign {
    Q_GADGET
    QML_FOREIGN(QCamera)
    QML_NAMED_ELEMENT(KtQuickCamera)
};

struct KtQuickCaptureSessionForeign {
    Q_GADGET
    QML_FOREIGN(QMediaCaptureSession)
    QML_NAMED_ELEMENT(KtQuickCaptureSession)
};

struct KtQuickMediaDevicesForeign {
    Q_GADGET
    QML_FOREIGN(QMediaDevices)
    QML_NAMED_ELEMENT(KtQuickMediaDevices)
};

struct KtQuickVideoSinkForeign {
    Q_GADGET
    QML_FOREIGN(QVideoSink)
    QML_NAMED_ELEMENT(KtQuickVideoSink)
};

struct KtQuickCameraDeviceForeign {
    Q_GADGET
    QML_FOREIGN(QCameraDevice)
    QML_NAMED_ELEMENT(ktQuickCameraDevice)
    QML_UNCREATABLE("Use KtQuickCamera instead")
};

struct KtQuickCameraFormatForeign {
    Q_GADGET
    QML_FOREIGN(QCameraFormat)
    QML_NAMED_ELEMENT(ktQuickCameraFormat)
    QML_UNCREATABLE("Use KtQuickCamera instead")
};

struct KtQuickAbstractDialogForeign {
    Q_GADGET
    QML_FOREIGN(QQuickAbstractDialog)
    QML_NAMED_ELEMENT(QQuickAbstractDialog)
    QML_UNCREATABLE("Use KtQuickFileDialog instead")
};

struct KtQuickFileDialogBaseForeign {
    Q_GADGET
    QML_FOREIGN(QQuickFileDialog)
    QML_NAMED_ELEMENT(QQuickFileDialog)
    QML_UNCREATABLE("Use KtQuickFileDialog instead")
};

struct KtQuickFolderDialogBaseForeign {
    Q_GADGET
    QML_FOREIGN(QQuickFolderDialog)
    QML_NAMED_ELEMENT(QQuickFolderDialog)
    QML_UNCREATABLE("Use KtQuickFolderDialog instead")
};
