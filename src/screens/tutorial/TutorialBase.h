#pragma once
#include <deque>
#include <memory>

#include "screens/tutorial/TutorialDo.h"

namespace pantrova {

// One tutorial: its steps run one after another, first in first out.
class TutorialBase {
public:
    virtual ~TutorialBase() = default;

    void AddStep(std::unique_ptr<TutorialDo> step);
    void Begin();
    void Do();
    void End();
    virtual void CompleteTutorial();

    TutorialDo* Current() const { return current_.get(); }
    bool IsDone() const { return !current_ && steps_.empty(); }

private:
    std::deque<std::unique_ptr<TutorialDo>> steps_;
    std::unique_ptr<TutorialDo> current_;
};

}  // namespace pantrova
