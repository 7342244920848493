#include "startup.h"

int main(int argc, char* argv[]) {
    return RunLadovik(argc, argv);
}
