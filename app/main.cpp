// The app's entry point: the art, the descriptor and the device services, then the host with Quillvane on it.
#include "app/AppStart.h"
#include "platform/host/Host.h"

int main(int argc, char** argv)
{
    return platform::host::runHost(argc, argv, app::hostOptions(argc, argv));
}
