// The platform services live in this library; this file keeps it non-empty until they land.
namespace engine::platform {}
