#pragma once

namespace tessaro {

/// The two stacks of pages.
enum class ModalCategory { Screen = 0, Popup = 1 };

/// What last happened to a page on its stack.
enum class ModalState { Show = 0, Hide = 1, Suspend = 2, Resume = 3 };

}  // namespace tessaro
