// Entry of the program: the start-up of ORVANE (see orvane.h).
#include "app/orvane.h"

int main(int argc, char **argv)
{
    return runOrvane(argc, argv);
}
