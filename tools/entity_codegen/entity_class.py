"""A context's entity class: the accessors of its components and listener lists."""

import cpp
from cpp import Method
from tables import lower_first

STANDARD_HEADERS = ["<functional>", "<map>", "<memory>", "<string>", "<vector>"]


def parameters(context, component):
    return ", ".join(f"{context.passed(kind)} {argument(name)}" for name, kind in component.fields.items())


def argument(field):
    return "new" + field[0].upper() + field[1:]


def reference(component):
    return f"{'' if component.mutable else 'const '}{component.struct}&"


def flag_methods(context, component):
    id_ = context.id_of(component.name)
    return [Method("bool", f"{component.accessor}() const", f"return Has({id_});", component.meaning),
            Method("void", f"{component.accessor}(bool value) const", f"SetFlag({id_}, value);")]


def presence_methods(context, name):
    return [Method("bool", f"has{name}() const", f"return Has({context.id_of(name)});"),
            Method("void", f"Remove{name}() const", f"Remove({context.id_of(name)});")]


def data_methods(context, component):
    id_, struct = context.id_of(component.name), component.struct
    fill = " ".join(f"component.{name} = {argument(name)};" for name in component.fields)
    return [
        Method(reference(component), f"{component.accessor}() const", f"return Get<{struct}>({id_});",
               component.meaning),
        *presence_methods(context, component.name),
        *(Method("void", f"{verb}{component.name}({parameters(context, component)}) const",
                 f"{verb}<{struct}>({id_}, [&]({struct}& component) {{ {fill} }});") for verb in ("Add", "Replace")),
    ]


def list_methods(context, event):
    name, id_ = event.listener, context.id_of(event.listener)
    return [
        Method("const ListenerListComponent&", f"{lower_first(name)}() const",
               f"return Get<ListenerListComponent>({id_});"),
        *presence_methods(context, name),
        *(Method("void", f"{verb}{name}(const std::vector<ListenerRef>& newValue) const",
                 f"{verb}Listeners(*this, {id_}, newValue);") for verb in ("Add", "Replace")),
    ]


def registration_methods(context):
    """These need the listener interfaces, so they are defined beside them."""
    for event in context.events:
        name, id_ = event.listener, context.id_of(event.listener)
        yield Method("void", f"Add{name}(I{name}& value) const", f"AddListener(*this, {id_}, value);")
        yield Method("void", f"Remove{name}(I{name}& value, bool removeComponentWhenEmpty = true) const",
                     f"RemoveListener(*this, {id_}, value, removeComponentWhenEmpty);")


def accessor_methods(context):
    for component in context.components:
        yield from (data_methods if component.fields else flag_methods)(context, component)
    for event in context.events:
        yield from list_methods(context, event)


def header(context):
    known = [*context.declarations,
             *(f"struct {component.struct}" for component in context.components if component.fields),
             *(f"class I{event.listener}" for event in context.events)]
    return cpp.header([*STANDARD_HEADERS, "ecs/core/entity.h", "ecs/events/listener.h", *context.includes], [
        cpp.lines(f"{declaration};" for declaration in known),
        f"""/// A handle to an entity of the {context.name} context.
class {context.entity} final : public Entity {{
 public:
  {context.entity}() = default;
  explicit {context.entity}(Entity entity) : Entity(entity) {{}}

{cpp.declarations(accessor_methods(context))}

{cpp.declarations(registration_methods(context))}
}};"""])


def source(context):
    return cpp.source([context.path("context.h")], [cpp.definitions(context.entity, accessor_methods(context))])
