#pragma once

// Start-up and shut-down of the program.
namespace m_Main {

// Creates the application and the shared objects, runs the event loop, releases everything.
int Main(int argc, char** argv);

} // namespace m_Main
