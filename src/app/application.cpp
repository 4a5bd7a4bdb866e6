// App: start-up of the editor.
#include "app/application.h"

#include <QApplication>

#include "app/global_state.h"
#include "mainwin/main_window.h"

namespace RovovezEdition {

int Run(int modelCode, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rovovez Pelvarin");
    QApplication::setApplicationVersion(RV_VERSION);
    Q_Declar::ROVOVEZ_TYPE = modelCode;
    QMQ::get()->show();
    return app.exec();
}

}  // namespace RovovezEdition
