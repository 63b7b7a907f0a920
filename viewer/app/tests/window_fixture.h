#pragma once
// A test with the window Main on a temporary program folder: started as the
// program starts it, its controls found by their names.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"

namespace quorvel::viewer::app::testing {

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    // Loads and shows the window; its simulator link looks in session.
    void Start(const std::string& session = {}) {
        Load(session);
        Show();
    }
    void Load(const std::string& session = {}) {
        window = folder.Window(session);
        window->Load();
    }
    void Show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget>
    T* Child(const char* name) {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Click(const char* button) { Child<QToolButton>(button)->click(); }
    void Trigger(const char* item) { Child<QAction>(item)->trigger(); }

    ProgramFolder folder;
    std::unique_ptr<MainWindow> window;
};

}  // namespace quorvel::viewer::app::testing
