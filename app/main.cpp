// The Kettara program's entry point.

#include "application/ProgramStart.h"

void qml_register_types_com_halvern_kettara();

int main(int argc, char *argv[])
{
    return runKettara(argc, argv, &qml_register_types_com_halvern_kettara);
}
