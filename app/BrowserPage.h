#pragma once
#include <functional>

namespace pantrova {

class Engine;

// The game's side of its web page (web/shell.html, web/pre.js): the page's console hears of
// every scene the game arrives at, pending saves are made durable when the page is hidden,
// and a test driver can ask where to click (a node's or a button's centre, the autoplay bot's
// next station) and what the save holds. Compiled to nothing outside a page.
namespace BrowserPage {
// `flush` makes every pending save durable.
void Install(Engine& engine, std::function<void()> flush);
// Once a frame, after it was drawn.
void EveryFrame();
}  // namespace BrowserPage

}  // namespace pantrova
