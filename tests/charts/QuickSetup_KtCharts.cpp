// Makes the chart module known to the Quick Test engine the way the composition root does at start-up:
// by calling its registration function (the module's plugin is then neither needed nor loaded).
#include <QQmlEngine>

void qml_register_types_com_halvern_kettara_ktcharts();

void kettaraQuickSetup(QQmlEngine*)
{
    qml_register_types_com_halvern_kettara_ktcharts();
}
