# The modules that ship are signed, and the About page compares their signer with the certificate that the
# applet carries.

set(TVQOR_SIGNING_KEY "" CACHE FILEPATH "The signer's private key (PEM); without one, a development key is made")
set(TVQOR_SIGNING_CERTIFICATE "" CACHE FILEPATH "The signer's certificate (PEM), followed by those of its issuers")

find_program(OPENSSL openssl REQUIRED)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)

set(tvqor_signing_folder "${PROJECT_BINARY_DIR}/signing")
set(tvqor_development_subject "/O=Tallisvane AG/CN=Tallisvane Qorwerk Development")
file(MAKE_DIRECTORY "${tvqor_signing_folder}")

function(tvqor_openssl)
    execute_process(COMMAND "${OPENSSL}" ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE complaint)
    if(failed)
        message(FATAL_ERROR "openssl ${ARGV0} has failed:\n${complaint}")
    endif()
endfunction()

# tvqor_self_signed(<key> <certificate> <subject>): makes those of the two files that are missing.
function(tvqor_self_signed key certificate subject)
    if(NOT EXISTS "${key}")
        tvqor_openssl(genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:3072 -out "${key}")
        file(REMOVE "${certificate}")
    endif()
    if(NOT EXISTS "${certificate}")
        tvqor_openssl(req -x509 -key "${key}" -subj "${subject}" -days 3650 -out "${certificate}"
            -addext basicConstraints=critical,CA:FALSE -addext extendedKeyUsage=codeSigning)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${key}" "${certificate}")
endfunction()

# tvqor_sign(<target> <key> <certificate>): signs the target's file whenever it has been linked.
function(tvqor_sign target key certificate)
    set(file "$<TARGET_FILE:${target}>")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${key}" "${certificate}")
    # The unsigned file gives up its name first, so that a failure leaves nothing that could be shipped.
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
        COMMAND "${CMAKE_COMMAND}" -E rename "${file}" "${file}.unsigned"
        COMMAND "${OSSLSIGNCODE}" sign -h sha256 -key "${key}" -certs "${certificate}"
            -in "${file}.unsigned" -out "${file}"
        COMMAND "${CMAKE_COMMAND}" -E rm "${file}.unsigned")
endfunction()

if(TVQOR_SIGNING_KEY AND TVQOR_SIGNING_CERTIFICATE)
    set(tvqor_key "${TVQOR_SIGNING_KEY}")
    set(tvqor_certificate "${TVQOR_SIGNING_CERTIFICATE}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tvqor_certificate}")
elseif(TVQOR_SIGNING_KEY OR TVQOR_SIGNING_CERTIFICATE)
    message(FATAL_ERROR "Set both TVQOR_SIGNING_KEY and TVQOR_SIGNING_CERTIFICATE, or neither.")
else()
    set(tvqor_key "${tvqor_signing_folder}/Development.key")
    set(tvqor_certificate "${tvqor_signing_folder}/Development.pem")
    tvqor_self_signed("${tvqor_key}" "${tvqor_certificate}" "${tvqor_development_subject}")
endif()

# The certificate as the resource holds it. The file keeps its date for as long as the signer stays the same.
set(tvqor_reference_certificate "${tvqor_signing_folder}/Signer.cer")
tvqor_openssl(x509 -in "${tvqor_certificate}" -outform DER -out "${tvqor_reference_certificate}.new")
file(COPY_FILE "${tvqor_reference_certificate}.new" "${tvqor_reference_certificate}" ONLY_IF_DIFFERENT)
file(REMOVE "${tvqor_reference_certificate}.new")
