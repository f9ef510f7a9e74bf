/*
 * Hands the command line to runStation, whose result becomes the exit code.
 */
#include "station.h"

int main(int argc, char* argv[])
{
    return runStation(argc, argv);
}
