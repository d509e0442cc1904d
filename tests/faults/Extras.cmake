# The components are served from the program itself, so that any one of their calls can be made to fail.
target_link_libraries(faults_test PRIVATE companions companions_res)
