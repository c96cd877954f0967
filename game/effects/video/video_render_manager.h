#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "engine/video/video_player.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Keeps a scene's screens for films, each under a tag. They stand in numbered groups, of which only one shows at a
/// time. A call that names something missing is logged and does nothing.
template <class Self, class Data>
class VideoRenderManager : public SingletonComponent<Self> {
public:
    using Render = std::shared_ptr<Data>;

    /// Replaces everything with hidden groups numbered from 1. Never has to wait.
    Task<> SetupAsync(int groupCount);
    void SetVideoGroup(int groupId);
    int GetCurrentGroupId() const { return _currentGroupId; }

    /// Makes the player draw on the render.
    static void Adapt(const Ref<VideoPlayer>& player, const Render& data);

    void SetVideoRenderVisible(const std::string& tag, bool isVisible);
    bool IsVideoRenderVisible(const std::string& tag) const;
    void RemoveVideoRender(const std::string& tag);
    void RemoveAllVideoRender();

    /// These log nothing for an unknown tag.
    Render GetRenderTexture(const std::string& tag) const;
    bool HasVideoRender(const std::string& tag) const { return _videoRenders.contains(tag); }

    /// The same by record, for one that is still whole.
    bool IsExistenceData(const Render& data) const;
    void SetVideoRenderVisible(const Render& data, bool isVisible);
    bool IsVideoRenderVisible(const Render& data) const { return Check(data) && IsVideoRenderVisible(data->tag); }
    void RemoveVideoRender(const Render& data);
    Render GetRenderTexture(const Render& data) const { return Check(data) ? GetRenderTexture(data->tag) : nullptr; }
    bool HasVideoRender(const Render& data) const { return Check(data); }

protected:
    /// Makes a new object show a new record's texture.
    using Furnish = std::function<void(Data& data, const Ref<SceneObject>& surface)>;

    Render GetOrCreate(int groupId, const std::string& tag, bool isVisible, Vector2Int size, const Furnish& furnish);

    /// Calls `getOrCreate` only when there is a player.
    static Render AdaptTo(const Ref<VideoPlayer>& player, const std::string& tag,
                          const std::function<Render()>& getOrCreate);

    Ref<SceneObject> Group(int groupId) const;
    const std::map<std::string, Render>& Renders() const { return _videoRenders; }

    virtual void OnGroupCreated(const Ref<SceneObject>& /*group*/) {}
    virtual void OnHidden(const std::string& /*tag*/) {}

private:
    bool IsDontDestroy() const override { return false; }

    /// These two warn of a miss.
    Render Require(const std::string& tag) const;
    bool Check(const Render& data) const;

    std::map<int, Ref<SceneObject>> _groups;
    std::map<std::string, Render> _videoRenders;
    int _currentGroupId = -1;
};

}  // namespace orvale
