#include "platform/log/Log.h"

int main() {
    Log::Info("SplashRun");
    return 0;
}
