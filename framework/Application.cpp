/*
 * Instance returns the most recently constructed Application; a destructor clears it only while it
 * still points at that object.
 */
#include "Application.h"

namespace {
Application* theApplication = nullptr;
}

Application::Application() {
    theApplication = this;
}

Application::~Application() {
    if (theApplication == this) theApplication = nullptr;
}

Application* Application::Instance() {
    return theApplication;
}
