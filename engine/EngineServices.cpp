/*
 * The launcher and clock are handed on as plain pointers, while messages and repaints go through
 * lambdas holding a reference to the bundle.
 */
#include "engine/EngineServices.h"

namespace fw {

EngineServices EngineServicesFrom(sys::Services& services) {
    EngineServices e;
    e.launcher = services.launcher;
    e.clock = services.clock;
    e.pause = services.pause;
    e.processMessages = [&services] { services.host->ProcessMessages(); };
    e.repaint = [&services] { services.host->Repaint(); };
    e.exeFolder = services.exeFolder;
    return e;
}

}  // namespace fw
