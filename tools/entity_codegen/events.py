"""Listener interfaces, event systems, clean-up systems, and the features that hold them."""

import cpp
from entity_class import registration_methods
from tables import lower_first


def interface(context, event):
    fields = "".join(f", {context.passed(kind)} {lower_first(name)}" for name, kind in event.fields.items())
    change = "removed from" if event.is_removal else "added to, or replaced on,"
    where = "any entity" if event.is_any else "the entity that carries the listener"
    return f"""/// Hears when {event.component.name} is {change} {where}.
class I{event.listener} : public virtual Listener {{
 public:
  virtual void On{event.subject}({context.entity} entity{fields}) = 0;
}};"""


def event_system(context, event):
    component = event.component
    arguments = "".join(f", _component.{name}" for name in event.fields)
    reading = f"""
  void Read(Entity entity) override {{ _component = {context.entity}(entity).{component.accessor}(); }}

  {component.struct} _component;""" if event.fields else ""
    return f"""class {event.name}EventSystem final : public EventSystem {{
 public:
  explicit {event.name}EventSystem(Contexts& contexts)
      : EventSystem(contexts.{lower_first(context.name)}(), {context.id_of(component.name)},
                    GroupEvent::{"Removed" if event.is_removal else "Added"},
                    EventTarget::{"Any" if event.is_any else "Self"}, {context.id_of(event.listener)}) {{}}

 private:
  void Notify(Listener& listener, Entity entity) override {{
    dynamic_cast<I{event.listener}&>(listener).On{event.subject}({context.entity}(entity){arguments});
  }}{reading}
}};"""


def cleanup_name(context, component):
    return f"Destroy{component.name}{context.name}System"


def cleanup_system(context, component):
    return f"""class {cleanup_name(context, component)} final : public DestroySystem {{
 public:
  explicit {cleanup_name(context, component)}(Contexts& contexts)
      : DestroySystem(contexts.{lower_first(context.name)}(), {context.id_of(component.name)}) {{}}
}};"""


def features(context):
    """Each feature's name, with the names of its members in order."""
    members = {f"{context.name}EventSystems": [f"{event.name}EventSystem" for event in context.events],
               f"{context.name}CleanupSystems": [cleanup_name(context, each) for each in context.cleanups]}
    return {name: systems for name, systems in members.items() if systems}


def listeners_header(contexts):
    return cpp.header(["ecs/events/listener_entity.h", "entity_model/contexts.h"],
                      [interface(context, event) for context in contexts for event in context.events])


def features_header(contexts):
    return cpp.header(["entity_model/feature.h"], [
        f"class {name} final : public Feature {{\n public:\n  explicit {name}(Contexts& contexts);\n}};"
        for context in contexts for name in features(context)])


def source(context):
    includes = [f"entity_events/{name}.h" for name in ("destroy_system", "event_system", "features", "listeners")]
    constructors = [f"{name}::{name}(Contexts& contexts) {{\n"
                    + cpp.lines(f"  Add<{system}>(contexts);" for system in systems) + "\n}"
                    for name, systems in features(context).items()]
    return cpp.source(includes, [
        cpp.definitions(context.entity, registration_methods(context)),
        *(event_system(context, event) for event in context.events),
        *(cleanup_system(context, component) for component in context.cleanups),
        *constructors])
