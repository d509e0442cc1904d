# Modules for the About page to find: one without a signature, and one from somebody who goes by the name of
# the development signer but has another key.
foreach(module Unsigned Impostor)
    add_library(${module} MODULE admin/tracer/Tracer.cpp)
    set_target_properties(${module} PROPERTIES PREFIX "")
    tvqor_resources(${module} admin/tracer/Tracer.rc)
    target_link_libraries(${module} PRIVATE tvqor_options)
endforeach()

set(impostor "${tvqor_signing_folder}/Impostor")
tvqor_self_signed("${impostor}.key" "${impostor}.pem" "${tvqor_development_subject}")
tvqor_sign(Impostor "${impostor}.key" "${impostor}.pem")

add_dependencies(admin_test tvqorcpl Unsigned Impostor)
