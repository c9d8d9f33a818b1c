/*
 * Runs the application and ends the process with the value runApplication returns.
 */
#include "platform/ProcessEnd.h"
#include "shell/App.h"

int main(int argc, char** argv)
{
    zub::endProcess(zub::runApplication(argc, argv));
}
