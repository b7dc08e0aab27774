"""A context's component structs, index table, matchers and context class."""

import cpp
from cpp import Method
from entity_class import argument, parameters, reference
from tables import lower_first


def struct(component):
    if not component.fields:
        return f"/// {component.meaning} An entity keeps only a bit for it.\nstruct {component.struct} {{}};"
    fields = cpp.lines(f"  {kind} {name}{{}};" for name, kind in component.fields.items())
    return f"/// {component.meaning}\nstruct {component.struct} {{\n{fields}\n}};"


def shared_flag_concept(component):
    return f"""/// An entity of any context in which {component.name} lives.
template <class T>
concept I{component.name}Entity = requires(T entity) {{ entity.{component.accessor}(entity.{component.accessor}()); }};"""


def lookup(context):
    names = context.component_names
    return f"""/// The index of each component in the {context.name} context.
struct {context.lookup} {{
  enum : int {{ {", ".join(names)}, TotalComponents }};
  static_assert(TotalComponents <= kMaxComponents);

  static const std::string_view componentNames[TotalComponents];
  static const ContextInfo Info;

  static ComponentId Id(int index) {{ return {{&Info, index}}; }}
}};"""


def matcher_methods(context):
    matcher = f"Matcher<{context.entity}>"
    return [Method(matcher, f"{name}()", f"return {matcher}(Selection::Of({context.lookup}::{name}));", is_static=True)
            for name in context.component_names]


def unique_methods(context, component):
    name, entity, id_ = component.name, context.entity, context.id_of(component.name)
    holder = f"{lower_first(name)}Entity()"
    yield Method(entity, f"{holder} const", f"return {entity}(Unique({id_}));", component.meaning)
    if not component.fields:
        yield Method("bool", f"{component.accessor}() const", f"return {holder}.isEnabled();")
        yield Method("void", f"{component.accessor}(bool value)", f"SetUniqueFlag({id_}, value);")
        return

    taken, passed = parameters(context, component), ", ".join(map(argument, component.fields))
    yield Method(reference(component), f"{component.accessor}() const", f"return {holder}.{component.accessor}();")
    yield Method("bool", f"has{name}() const", f"return {holder}.isEnabled();")
    yield Method(entity, f"Set{name}({taken})",
                 f"const {entity} entity(CreateUnique({id_})); entity.Add{name}({passed}); return entity;")
    yield Method("void", f"Replace{name}({taken})", f"{entity}(UniqueOrNew({id_})).Replace{name}({passed});")
    yield Method("void", f"Remove{name}()", f"RemoveUnique({id_});")
    if component.getter:
        (field, pointer), = component.fields.items()
        yield Method(pointer.removesuffix("*") + "&", f"{component.getter}() const",
                     f"return *{component.accessor}().{field};")


def index_type(component):
    return f"PrimaryIndex<{component.struct}, {component.fields[component.key]}, {component.key_order}>"


def index_method(context, component):
    index = f"static_cast<const {index_type(component)}&>(GetEntityIndex({context.id_of(component.name)}))"
    key_type = context.passed(component.fields[component.key])
    return Method(context.entity, f"GetEntityWith{component.name}({key_type} key) const",
                  f"return {context.entity}({index}.GetEntity(key));", "Null when no entity has this key.")


def index_creation(context, component):
    id_ = context.id_of(component.name)
    return f"  AddEntityIndex({id_}, std::make_unique<{index_type(component)}>({id_}, &{component.struct}::{component.key}));"


def context_methods(context):
    for component in context.components:
        if component.unique:
            yield from unique_methods(context, component)
        if component.key:
            yield index_method(context, component)


def header(context):
    name = context.name
    includes = [component.include for component in context.components if component.include]
    own = [component for component in context.components if name not in component.also_in]
    return cpp.header(["ecs/core/context.h", context.path("entity.h"), *includes], [
        *map(struct, own),
        *(shared_flag_concept(component) for component in own if component.also_in),
        cpp.lines(f"using {event.listener}Component = ListenerListComponent;" for event in context.events),
        lookup(context),
        f"""/// For each component of the {name} context, the matcher of the entities that have it.
struct {name}Matcher : MatcherSet<{context.entity}> {{
{cpp.declarations(matcher_methods(context))}
}};""",
        f"""/// Owns the {name} entities, and gives access to their unique components.
class {name}Context final : public ContextOf<{context.entity}> {{
 public:
  {name}Context();

{cpp.declarations(context_methods(context))}
}};"""])


def source(context):
    name, table = context.name, context.lookup
    names = ", ".join(f'"{each}"' for each in context.component_names)
    indices = cpp.lines(index_creation(context, component) for component in context.components if component.key)
    return cpp.source([context.path("context.h"), "ecs/core/primary_index.h"], [
        f"constinit const std::string_view {table}::componentNames[] = {{{names}}};",
        f'constinit const ContextInfo {table}::Info = {{"{name}", componentNames}};',
        cpp.definitions(f"{name}Matcher", matcher_methods(context)),
        f"{name}Context::{name}Context() : ContextOf({table}::Info) {{\n{indices}\n}}",
        cpp.definitions(f"{name}Context", context_methods(context))])
