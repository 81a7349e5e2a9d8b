#pragma once
// A default view whose data has one type T. Handing it anything else is one logged error and
// changes nothing; through the view manager a wrong type does not even compile:
//
//   class GameplaceView : public TypedView<LevelAsset> {
//       void SetData(const LevelAsset& level) override { ... }
//   };
//   ViewManager::Instance()->SetData<GameplaceView>(level);
#include "Engine/Core/Log.h"
#include "Game/Shell/DefaultView.h"

#include <any>
#include <string>

namespace Halvane::Quillory {

template <class T> class TypedView : public DefaultView {
public:
    using Data = T;
    using DefaultView::DefaultView;

    void SetData(const std::any& data) final {
        if (const T* value = std::any_cast<T>(&data))
            SetData(*value);
        else
            Engine::Log::Error(Name() + ": SetData was handed data of another type", this);
    }
    virtual void SetData(const T& data) = 0;
};

} // namespace Halvane::Quillory
