/*
 * Hands the command line to m_Main::Main and returns its result as the exit code.
 */
#include "mainwindow/m_Main.h"

int main(int argc, char** argv) {
    return m_Main::Main(argc, argv);
}
