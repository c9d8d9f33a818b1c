#include "shell/App.h"

int main(int argc, char** argv)
{
    return zub::runApplication(argc, argv);
}
