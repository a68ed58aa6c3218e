/*
 * Hands pieces of drawing to a DrawingThread and checks their order, their thread, the owner of
 * the graphics context and the path of exceptions. Finish waits for the pieces, so the tests read
 * what these wrote only after it.
 */
#include "host/drawing/drawing_thread.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace host {
namespace {

using testing::ElementsAre;

// OpenGL answers null when the calling thread has no current context.
bool HasContext() { return glGetString(GL_VERSION) != nullptr; }

TEST(DrawingThread, DrawsInOrderOnAThreadOfItsOwnThatHoldsTheContextUntilItIsGone) {
  Window window = Window::OffScreen();
  std::vector<int> drawn;
  std::thread::id where;
  {
    DrawingThread drawing(window);
    for (int piece = 0; piece < 3; ++piece) {
      // The piece number is captured by value, because the loop may have moved on before the piece
      // runs.
      drawing.Start([&, piece] {
        where = std::this_thread::get_id();
        drawn.push_back(HasContext() ? piece : -1);
      });
    }
    drawing.Finish();
    EXPECT_FALSE(HasContext()) << "the context is on the drawing thread";
  }
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
  EXPECT_NE(where, std::this_thread::get_id());
  EXPECT_TRUE(HasContext()) << "and back here once that is gone";
}

TEST(DrawingThread, WhatAPieceThrowsIsThrownOnceToTheNextCallerAndDrawingGoesOn) {
  Window window = Window::OffScreen();
  DrawingThread drawing(window);
  bool drawn = false;
  drawing.Start([] { throw std::runtime_error("lost"); });
  EXPECT_THROW(drawing.Start([&] { drawn = true; }), std::runtime_error);
  // The error was already delivered by the Start above, so this must not throw it again.
  drawing.Finish();
  EXPECT_FALSE(drawn) << "a piece is not started after one that failed";

  drawing.Start([&] { drawn = true; });
  drawing.Finish();
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace host
